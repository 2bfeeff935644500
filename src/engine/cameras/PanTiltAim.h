#pragma once
#include "engine/cameras/VirtualCameraComponent.h"

namespace Engine {

// Aim: turns the camera by the input-axis provider on its object, starting from the rotation the
// camera has: axis 0 pans about the world up, axis 1 tilts (positive looks up) within limits.
// Speeds are degrees per second at full input.
class PanTiltAim : public VirtualCameraComponent {
public:
    CameraStage Stage() const override { return CameraStage::Aim; }
    void MutateCameraState(const VirtualCamera& camera, CameraState& state, float deltaTime) override;

    float HorizontalSpeed() const { return horizontalSpeed; }
    void SetHorizontalSpeed(float value) { horizontalSpeed = value; }
    float VerticalSpeed() const { return verticalSpeed; }
    void SetVerticalSpeed(float value) { verticalSpeed = value; }
    float MinTilt() const { return minTilt; }
    float MaxTilt() const { return maxTilt; }
    void SetTiltRange(float min, float max) { minTilt = min, maxTilt = max; }

private:
    float horizontalSpeed = 120.f;
    float verticalSpeed = 120.f;
    float minTilt = -70.f;
    float maxTilt = 70.f;
};

} // namespace Engine
