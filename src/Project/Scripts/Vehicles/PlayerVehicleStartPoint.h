#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Project {

// Moves the player vehicle to this object's pose: on its first frame once the vehicle exists,
// and whenever a level calls Respawn.
class PlayerVehicleStartPoint : public Engine::Behaviour {
public:
    void Respawn();

    void Start() override;

private:
    Engine::Routine WaitAndRespawn();
};

} // namespace Project
