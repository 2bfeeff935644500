#pragma once
#include "NorvixGames/Cameras/FreeCameraModule.h"

namespace NorvixGames::Cameras {

// A module that can be switched off in scene data; switched off it still ticks but changes
// nothing in the camera.
class FreeCameraModifierModule : public FreeCameraModule {
public:
    bool isActive = true;

    bool IsActive() const override { return isActive; }
};

} // namespace NorvixGames::Cameras
