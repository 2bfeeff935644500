#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Collider;
}

namespace Project {

class PlayerVehicleController;

// A trigger that reports the player vehicle entering and leaving. A vehicle of several colliders
// enters with its first collider and leaves with its last.
class PlayerVehicleDetectionArea : public Engine::Behaviour {
public:
    PlayerVehicleController* TrackedVehicle() const { return vehicle.Get(); }

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

protected:
    virtual void OnPlayerVehicleEnter(PlayerVehicleController* vehicle) = 0;
    virtual void OnPlayerVehicleExit(PlayerVehicleController* vehicle) = 0;

private:
    Engine::Ref<PlayerVehicleController> vehicle;
    std::vector<Engine::Ref<Engine::Collider>> vehicleColliders;
};

} // namespace Project
