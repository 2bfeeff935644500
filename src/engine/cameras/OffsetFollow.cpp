/*
 * Places the camera at an offset from the follow target and eases it there from the position kept
 * since the last update.
 */
#include "engine/cameras/OffsetFollow.h"

#include "engine/cameras/VirtualCamera.h"

namespace Engine {

void OffsetFollow::MutateCameraState(const VirtualCamera& camera, CameraState& state, float deltaTime) {
    Transform* target = camera.Follow();
    if (!target) return;
    bool locked = binding == BindingMode::LockToTarget;
    Quaternion axes = locked ? target->Rotation() : Quaternion::Identity();
    Vector3 desired = target->Position() + axes * followOffset;
    // Without a previous position there is nothing to ease from, so the first update after
    // enabling lands on the target pose.
    if (deltaTime < 0.f || !hasPrevious) {
        position = desired;
    } else {
        position = DampTowards(position, desired, axes, damping, deltaTime);
    }
    hasPrevious = true;
    state.Position = position;
    if (locked) state.Rotation = axes;
}

} // namespace Engine
