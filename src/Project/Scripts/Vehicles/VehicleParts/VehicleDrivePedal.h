#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::Vehicle {

// A pedal pressed down by Value (0 up, 1 fully down).
class VehicleDrivePedal : public Engine::Behaviour {
public:
    float Value = 0.f;
    // Scene data: local Euler angles, degrees.
    Engine::Vector3 defaultRotation;
    Engine::Vector3 downRotation;

    void ResetRotation();

    void Update() override;
};

} // namespace NorvixGames::Vehicle
