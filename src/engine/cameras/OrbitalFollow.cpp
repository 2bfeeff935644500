/*
 * Turns input into yaw and pitch kept between updates, then derives the camera's position and
 * rotation from them, undamped.
 */
#include "engine/cameras/OrbitalFollow.h"

#include "engine/cameras/IInputAxisProvider.h"
#include "engine/cameras/VirtualCamera.h"

namespace Engine {

void OrbitalFollow::MutateCameraState(const VirtualCamera& camera, CameraState& state, float deltaTime) {
    Transform* target = camera.Follow();
    if (!target) return;
    if (deltaTime > 0.f)
        if (IInputAxisProvider* input = IInputAxisProvider::FindOn(GetSceneObject())) {
            // Wraps at a full turn: yaw 350 with input 1 at speed 120 for 0.25 s gives 380, stored
            // as 20.
            yaw = Mathf::Repeat(yaw + input->GetAxisValue(0) * horizontalSpeed * deltaTime, 360.f);
            pitch -= input->GetAxisValue(1) * verticalSpeed * deltaTime;
        }
    // Clamped even without input, so a pitch set out of range is also brought back.
    pitch = Mathf::Clamp(pitch, minPitch, maxPitch);
    Quaternion heading =
        bindToTargetHeading ? Quaternion::AngleAxis(target->EulerAngles().y, Vector3::Up()) : Quaternion::Identity();
    Quaternion rotation = heading * Quaternion::Euler(pitch, yaw, 0.f);
    // Stepping back along the view direction keeps the target in the centre of the view.
    state.Position = target->Position() - rotation * Vector3::Forward() * radius;
    state.Rotation = rotation;
}

} // namespace Engine
