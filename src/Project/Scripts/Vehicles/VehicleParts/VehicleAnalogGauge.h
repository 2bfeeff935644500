#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::Vehicle {

// A needle turning from minRotation at 0 to maxRotation at gaugeMaxValue; values beyond pin it.
class VehicleAnalogGauge : public Engine::Behaviour {
public:
    // Scene data.
    float gaugeMaxValue = 100.f;
    float Value = 0.f;
    // Local Euler angles, degrees.
    Engine::Vector3 minRotation;
    Engine::Vector3 maxRotation;

    void ResetRotation();

    void Update() override;
};

} // namespace NorvixGames::Vehicle
