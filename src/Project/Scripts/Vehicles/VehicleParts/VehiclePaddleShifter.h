#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace NorvixGames::Vehicle {

// A gear paddle that flicks on request: to its rest pose, a short pause, then to its shifting
// pose, where it stays. A request during a flick is dropped.
class VehiclePaddleShifter : public Engine::Behaviour {
public:
    VehiclePaddleShifter() = default;
    // A copy flicks on its own.
    VehiclePaddleShifter(const VehiclePaddleShifter& other);

    // Scene data: local Euler angles, degrees.
    Engine::Vector3 defaultRotation;
    Engine::Vector3 shiftingRotation;

    void Animate();
    bool IsAnimating() const { return tween.IsActive(); }

private:
    Engine::Tween tween;
};

} // namespace NorvixGames::Vehicle
