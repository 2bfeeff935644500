/*
 * Builds the camera pose as an arm from a damped root at the follow target.
 */
#include "engine/cameras/ThirdPersonFollow.h"

#include "engine/cameras/VirtualCamera.h"

namespace Engine {

void ThirdPersonFollow::MutateCameraState(const VirtualCamera& camera, CameraState& state, float deltaTime) {
    Transform* target = camera.Follow();
    if (!target) return;
    Vector3 targetPosition = target->Position();
    Quaternion rotation = target->Rotation();
    // Only the root is damped; the target's rotation acts on the arm at once.
    if (deltaTime < 0.f || !hasPrevious) {
        root = targetPosition;
    } else {
        root = DampTowards(root, targetPosition, rotation, damping, deltaTime);
    }
    hasPrevious = true;
    // With the default settings the hand is (0.5, 0, 0) from the root and the camera (0.5, 0, -2),
    // in the target's axes.
    Vector3 hand = root + rotation * (shoulderOffset + Vector3(0.f, verticalArmLength, 0.f));
    state.Position = hand - rotation * Vector3::Forward() * cameraDistance;
    state.Rotation = rotation;
}

} // namespace Engine
