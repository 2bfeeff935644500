#pragma once
#include "engine/cameras/VirtualCameraComponent.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Body: keeps the camera at an offset from the follow target, with per-axis damping in seconds.
// Locked to the target, the offset and damping are in the target's axes and the camera takes the
// target's rotation (zero offset and damping is a hard lock); in world space both are in world
// axes and the rotation is left to the aim.
class OffsetFollow : public VirtualCameraComponent {
public:
    enum class BindingMode { LockToTarget, WorldSpace };

    CameraStage Stage() const override { return CameraStage::Body; }
    void MutateCameraState(const VirtualCamera& camera, CameraState& state, float deltaTime) override;
    void OnEnable() override { hasPrevious = false; }

    BindingMode Binding() const { return binding; }
    void SetBinding(BindingMode mode) { binding = mode; }
    Vector3 FollowOffset() const { return followOffset; }
    void SetFollowOffset(const Vector3& value) { followOffset = value; }
    Vector3 Damping() const { return damping; }
    void SetDamping(const Vector3& value) { damping = value; }

private:
    BindingMode binding = BindingMode::LockToTarget;
    Vector3 followOffset{0.f, 0.f, -10.f};
    Vector3 damping{1.f, 1.f, 1.f};
    Vector3 position;
    bool hasPrevious = false;
};

} // namespace Engine
