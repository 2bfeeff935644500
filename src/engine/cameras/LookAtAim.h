#pragma once
#include "engine/cameras/VirtualCameraComponent.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Aim: turns the camera toward the look-at target (plus an offset in the target's axes), keeping
// the world up; the damping (seconds) eases the turn.
class LookAtAim : public VirtualCameraComponent {
public:
    CameraStage Stage() const override { return CameraStage::Aim; }
    void MutateCameraState(const VirtualCamera& camera, CameraState& state, float deltaTime) override;
    void OnEnable() override { hasPrevious = false; }

    Vector3 TrackedObjectOffset() const { return trackedObjectOffset; }
    void SetTrackedObjectOffset(const Vector3& value) { trackedObjectOffset = value; }
    float Damping() const { return damping; }
    void SetDamping(float seconds) { damping = seconds; }

private:
    Vector3 trackedObjectOffset;
    float damping = 0.f;
    Quaternion rotation;
    bool hasPrevious = false;
};

} // namespace Engine
