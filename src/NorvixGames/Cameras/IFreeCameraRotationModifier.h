#pragma once

namespace NorvixGames::Cameras {

// Angles in degrees, relative to the rig's pivot.
class IFreeCameraRotationModifier {
public:
    virtual ~IFreeCameraRotationModifier() = default;
    virtual void ModifyRotation(float& yaw, float& pitch, float& roll) = 0;
};

} // namespace NorvixGames::Cameras
