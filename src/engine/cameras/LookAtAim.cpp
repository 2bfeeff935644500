#include "engine/cameras/LookAtAim.h"

#include "engine/cameras/VirtualCamera.h"

namespace Engine {

void LookAtAim::MutateCameraState(const VirtualCamera& camera, CameraState& state, float deltaTime) {
    Transform* target = camera.LookAt();
    if (!target) return;
    Vector3 direction = target->Position() + target->Rotation() * trackedObjectOffset - state.Position;
    // Looking at a point at the camera itself keeps the rotation it has.
    if (direction.SqrMagnitude() < 1e-8f) return;
    Quaternion desired = Quaternion::LookRotation(direction, Vector3::Up());
    if (deltaTime < 0.f || !hasPrevious) rotation = desired;
    else rotation = Quaternion::Slerp(rotation, desired, DampFraction(damping, deltaTime));
    hasPrevious = true;
    state.Rotation = rotation;
}

} // namespace Engine
