/*
 * Adds input to the incoming rotation and keeps no angles of its own; the turn accumulates because
 * the virtual camera writes the pose back to its transform.
 */
#include "engine/cameras/PanTiltAim.h"

#include "engine/cameras/IInputAxisProvider.h"
#include "engine/cameras/VirtualCamera.h"

namespace Engine {

void PanTiltAim::MutateCameraState(const VirtualCamera& camera, CameraState& state, float deltaTime) {
    Vector3 euler = state.Rotation.EulerAngles();
    float pan = euler.y;
    // Makes the tilt signed before clamping: 350 becomes -10, where an unchanged 350 would be
    // clamped to the upper limit.
    float tilt = euler.x > 180.f ? euler.x - 360.f : euler.x;
    if (deltaTime > 0.f)
        if (IInputAxisProvider* input = IInputAxisProvider::FindOn(GetSceneObject())) {
            pan += input->GetAxisValue(0) * horizontalSpeed * deltaTime;
            tilt -= input->GetAxisValue(1) * verticalSpeed * deltaTime;
        }
    tilt = Mathf::Clamp(tilt, minTilt, maxTilt);
    state.Rotation = Quaternion::Euler(tilt, pan, 0.f);
}

} // namespace Engine
