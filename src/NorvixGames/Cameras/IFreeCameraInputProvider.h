#pragma once
#include "engine/math/Vector2.h"

namespace NorvixGames::Cameras {

// What the free camera's modules read as player input.
class IFreeCameraInputProvider {
public:
    virtual ~IFreeCameraInputProvider() = default;
    // x turns, y tilts.
    virtual Engine::Vector2 RotateValue() = 0;
    virtual float ZoomValue() = 0;
};

} // namespace NorvixGames::Cameras
