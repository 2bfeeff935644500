#pragma once
#include "engine/cameras/LensSettings.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

// A camera pose with its lens: what a virtual camera computes and a brain writes to its camera.
// The rotation already carries the lens's dutch.
struct CameraState {
    Vector3 Position = Vector3::Zero();
    Quaternion Rotation = Quaternion::Identity();
    LensSettings Lens;

    // t is not clamped, so custom blend curves may overshoot.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
        return {Vector3::LerpUnclamped(a.Position, b.Position, t), Quaternion::SlerpUnclamped(a.Rotation, b.Rotation, t),
                LensSettings::Lerp(a.Lens, b.Lens, t)};
    }
};

} // namespace Engine
