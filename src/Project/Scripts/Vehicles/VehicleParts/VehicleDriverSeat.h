#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::Vehicle {

// The driver's seat, movable up and down and back and forth around the pose it had at creation.
// Height and forward values run 0..1; 0.5 is the rest pose.
class VehicleDriverSeat : public Engine::Behaviour {
public:
    // Scene data: where the driver is parented while driving.
    Engine::Ref<Engine::Transform> SitPoint;
    // Metres.
    float upLimit = 0.1f;
    float downLimit = 0.1f;
    float forwardLimit = 0.1f;
    float backwardLimit = 0.1f;

    float HeightValue() const { return heightValue; }
    // Clamped to 0..1.
    void SetHeightValue(float value);
    float ForwardValue() const { return forwardValue; }
    // Clamped to 0..1.
    void SetForwardValue(float value);

    void Awake() override;
    // After the frame's other work.
    void LateUpdate() override;

private:
    float heightValue = 0.5f;
    float forwardValue = 0.5f;
    Engine::Vector3 initialPosition;
};

} // namespace NorvixGames::Vehicle
