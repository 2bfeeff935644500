#pragma once
#include "engine/cameras/VirtualCameraComponent.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Body: an arm from the follow target, over the shoulder and up, then back by the camera
// distance, all in the target's axes; the camera takes the target's rotation (an aim may turn it
// afterwards). The damping (seconds, per target axis) lets the arm's root lag behind the target.
class ThirdPersonFollow : public VirtualCameraComponent {
public:
    CameraStage Stage() const override { return CameraStage::Body; }
    void MutateCameraState(const VirtualCamera& camera, CameraState& state, float deltaTime) override;
    void OnEnable() override { hasPrevious = false; }

    Vector3 ShoulderOffset() const { return shoulderOffset; }
    void SetShoulderOffset(const Vector3& value) { shoulderOffset = value; }
    float VerticalArmLength() const { return verticalArmLength; }
    void SetVerticalArmLength(float value) { verticalArmLength = value; }
    float CameraDistance() const { return cameraDistance; }
    void SetCameraDistance(float value) { cameraDistance = value; }
    Vector3 Damping() const { return damping; }
    void SetDamping(const Vector3& value) { damping = value; }

private:
    Vector3 shoulderOffset{0.5f, -0.4f, 0.f};
    float verticalArmLength = 0.4f;
    float cameraDistance = 2.f;
    Vector3 damping{0.1f, 0.5f, 0.3f};
    Vector3 root;
    bool hasPrevious = false;
};

} // namespace Engine
