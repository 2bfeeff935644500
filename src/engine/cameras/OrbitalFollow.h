#pragma once
#include "engine/cameras/VirtualCameraComponent.h"

namespace Engine {

// Body: circles the follow target at a radius, looking at it. The input-axis provider on the
// object turns the orbit: axis 0 the yaw, axis 1 the pitch (positive looks up), in degrees per
// second at full input. Bound to the target's heading, the yaw is relative to the target's.
class OrbitalFollow : public VirtualCameraComponent {
public:
    CameraStage Stage() const override { return CameraStage::Body; }
    void MutateCameraState(const VirtualCamera& camera, CameraState& state, float deltaTime) override;

    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }
    float Yaw() const { return yaw; }
    void SetYaw(float degrees) { yaw = degrees; }
    float Pitch() const { return pitch; }
    void SetPitch(float degrees) { pitch = degrees; }
    float MinPitch() const { return minPitch; }
    float MaxPitch() const { return maxPitch; }
    void SetPitchRange(float min, float max) { minPitch = min, maxPitch = max; }
    float HorizontalSpeed() const { return horizontalSpeed; }
    void SetHorizontalSpeed(float value) { horizontalSpeed = value; }
    float VerticalSpeed() const { return verticalSpeed; }
    void SetVerticalSpeed(float value) { verticalSpeed = value; }
    bool BindToTargetHeading() const { return bindToTargetHeading; }
    void SetBindToTargetHeading(bool value) { bindToTargetHeading = value; }

private:
    float radius = 6.f;
    float yaw = 0.f;
    float pitch = 20.f;
    float minPitch = -10.f;
    float maxPitch = 80.f;
    float horizontalSpeed = 120.f;
    float verticalSpeed = 60.f;
    bool bindToTargetHeading = true;
};

} // namespace Engine
