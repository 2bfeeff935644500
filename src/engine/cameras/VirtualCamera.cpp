/*
 * Computes a virtual camera's pose by passing one working state through the enabled pipeline
 * components, stage by stage, and registers the camera with the service while it is enabled. The
 * pose starts from the object's transform, and what body and aim make of it is written back there,
 * so the next update continues from it. Ticks decide whether damping may continue or must snap.
 */
#include "engine/cameras/VirtualCamera.h"

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/CameraService.h"
#include "engine/cameras/VirtualCameraComponent.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Engine {

bool VirtualCamera::IsLive() const {
    if (!Runtime::Exists()) return false;
    auto* service = Runtime::Current().FindService<CameraService>();
    if (!service) return false;
    for (auto& brain : service->Brains())
        if (brain && brain->IsLive(this)) return true;
    return false;
}

// Runs the matching components in the object's component order, each seeing the state the one
// before left; `moved` is set if at least one ran, even if it changed nothing.
void VirtualCamera::RunStage(int stage, CameraState& s, float deltaTime, bool& moved) {
    for (auto& c : GetSceneObject()->Components()) {
        auto* step = dynamic_cast<VirtualCameraComponent*>(c.get());
        if (!step || c->IsDestroyed() || !step->Enabled() || static_cast<int>(step->Stage()) != stage) continue;
        step->MutateCameraState(*this, s, deltaTime);
        moved = true;
    }
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
    // Without a valid previous state the negative delta makes damped components snap.
    if (!previousStateValid) deltaTime = -1.f;
    Transform* own = GetTransform();
    CameraState s;
    s.Position = own->Position();
    s.Rotation = own->Rotation();
    s.Lens = lens;

    bool placed = false;
    RunStage(static_cast<int>(CameraStage::Body), s, deltaTime, placed);
    RunStage(static_cast<int>(CameraStage::Aim), s, deltaTime, placed);
    // Written before dutch and noise, which would otherwise add up: a dutch of 10 would become 20
    // on the next update.
    if (placed) own->SetPositionAndRotation(s.Position, s.Rotation);

    // Multiplied on the right, so the roll is about the camera's own forward axis.
    if (s.Lens.Dutch != 0.f) s.Rotation = s.Rotation * Quaternion::AngleAxis(s.Lens.Dutch, Vector3::Forward());
    bool ignored = false;
    RunStage(static_cast<int>(CameraStage::Noise), s, deltaTime, ignored);
    RunStage(static_cast<int>(CameraStage::Finalize), s, deltaTime, ignored);

    state = s;
    previousStateValid = true;
}

void VirtualCamera::UpdateForTick(float deltaTime, bool fixedTick, uint64_t tick) {
    // A second request in the same tick reuses the computed state, so damping doesn't advance
    // twice.
    if (lastTick == tick && lastTickFixed == fixedTick) return;
    // After tick 5, tick 6 of the same kind continues, while tick 8 or a change of kind snaps.
    if (lastTickFixed != fixedTick || lastTick == UINT64_MAX || lastTick + 1 != tick) previousStateValid = false;
    lastTick = tick;
    lastTickFixed = fixedTick;
    UpdateCameraState(deltaTime);
}

void VirtualCamera::OnEnable() {
    previousStateValid = false;
    CameraService::Get().Add(this);
}

void VirtualCamera::OnDisable() { CameraService::Get().Remove(this); }

} // namespace Engine
