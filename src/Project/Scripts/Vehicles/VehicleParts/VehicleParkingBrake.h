#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace NorvixGames::Vehicle {

// The parking-brake control, animated when the handbrake is pulled: to its rest pose, a short
// pause, then to its braking pose, where it stays. A request during the animation is dropped.
class VehicleParkingBrake : public Engine::Behaviour {
public:
    VehicleParkingBrake() = default;
    // A copy animates on its own.
    VehicleParkingBrake(const VehicleParkingBrake& other);

    // Scene data: local Euler angles, degrees.
    Engine::Vector3 defaultRotation;
    Engine::Vector3 brakingRotation;

    void Animate();
    bool IsAnimating() const { return tween.IsActive(); }

private:
    Engine::Tween tween;
};

} // namespace NorvixGames::Vehicle
