#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::Vehicle {

// The handbrake lever, pulled by Value (0 free, 1 fully pulled).
class VehicleHandbrake : public Engine::Behaviour {
public:
    float Value = 0.f;
    // Scene data: local Euler angles, degrees.
    Engine::Vector3 freeStateRotation;
    Engine::Vector3 pulledStateRotation;

    void Update() override;
};

} // namespace NorvixGames::Vehicle
