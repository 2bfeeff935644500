/*
 * Shifts a camera state by an offset turned by its rotation.
 */
#include "engine/cameras/CameraOffset.h"

namespace Engine {

void CameraOffset::MutateCameraState(const VirtualCamera&, CameraState& state, float) {
    state.Position += state.Rotation * offset;
}

} // namespace Engine
