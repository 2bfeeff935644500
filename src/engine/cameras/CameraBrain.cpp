/*
 * Follows the top virtual camera and turns its state into the pose and lens of a real camera. Each
 * tick asks the service for the top camera, starts a blend or cuts when it changed, updates the
 * cameras involved, mixes their states and writes the result. The last output is kept between
 * ticks, because an interrupted blend starts from it.
 */
#include "engine/cameras/CameraBrain.h"

#include "engine/cameras/CameraService.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace Engine {

namespace {
// Seconds. Summed frame times can land just short of the duration; without this slack the blend
// would last one more tick.
constexpr float BlendEndTolerance = 1e-5f;
}

int CameraBrain::ActiveBrainCount() {
    if (!Runtime::Exists()) return 0;
    auto* service = Runtime::Current().FindService<CameraService>();
    return service ? static_cast<int>(service->Brains().size()) : 0;
}

CameraBrain* CameraBrain::GetActiveBrain(int index) {
    if (index < 0 || index >= ActiveBrainCount()) return nullptr;
    // The range check has already shown that the runtime and service exist, as the count is 0
    // without them.
    return Runtime::Current().FindService<CameraService>()->Brains()[static_cast<size_t>(index)].Get();
}

Camera* CameraBrain::OutputCamera() const { return GetComponent<Camera>(); }

CameraBlendDefinition CameraBrain::LookupBlend(std::string_view from, std::string_view to) const {
    // Returned by value, so a running blend keeps its definition when the settings change.
    if (auto* settings = customBlends.Get())
        if (const CameraBlendDefinition* found = settings->FindBlend(from, to)) return *found;
    return defaultBlend;
}

VirtualCamera* CameraBrain::ActiveVirtualCamera() const { return active.Get(); }

bool CameraBrain::IsLive(const VirtualCamera* camera) const {
    if (!camera) return false;
    // During a blend both the incoming and the outgoing camera count as live.
    return active.Get() == camera || (blending && blend.From.Get() == camera);
}

// Seeds the output from the object itself, so the state is meaningful before the first tick.
void CameraBrain::Awake() {
    Transform* t = GetTransform();
    output.Position = t->Position();
    output.Rotation = t->Rotation();
    if (Camera* c = OutputCamera()) {
        output.Lens.FieldOfView = c->FieldOfView();
        output.Lens.OrthographicSize = c->OrthographicSize();
        output.Lens.NearClipPlane = c->NearClipPlane();
        output.Lens.FarClipPlane = c->FarClipPlane();
    }
}

void CameraBrain::OnEnable() { CameraService::Get().Add(this); }

void CameraBrain::OnDisable() { CameraService::Get().Remove(this); }

void CameraBrain::ChooseCamera(VirtualCamera* top) {
    VirtualCamera* previous = active.Get();
    active = top;
    // With no outgoing camera there is nothing to blend from, so the view cuts.
    if (!previous) {
        blending = false;
        return;
    }
    CameraBlendDefinition definition = LookupBlend(previous->Name(), top->Name());
    // This also catches durations of zero or less, so a blend that starts has a positive duration.
    if (definition.IsCut()) {
        blending = false;
        return;
    }
    // An interrupted blend continues from where the view is now.
    bool wasBlending = blending;
    blend.From = previous;
    blend.To = top;
    blend.Definition = std::move(definition);
    blend.TimeInBlend = 0.f;
    // The output still holds the previous tick's view here, since Tick recomputes it only after
    // this call.
    blend.FromState = wasBlending ? output : previous->State();
    blending = true;
    blendStarted = true;
    followSource = !wasBlending;
}

void CameraBrain::Tick(float deltaTime, bool fixedTick, uint64_t tick) {
    VirtualCamera* top = CameraService::Get().TopCamera();
    if (!top) {
        // Nothing to show: the camera keeps its last pose.
        active.Reset();
        // With the active camera cleared, the next one to appear is cut to rather than blended.
        blending = false;
        return;
    }
    if (top != active.Get()) ChooseCamera(top);

    // The incoming camera must update before its state is read below.
    top->UpdateForTick(deltaTime, fixedTick, tick);
    if (blending) {
        VirtualCamera* from = blend.From.Get();
        // Once the outgoing camera is disabled, FromState keeps the last pose copied from it.
        if (followSource && from && from->IsActiveAndEnabled()) {
            from->UpdateForTick(deltaTime, fixedTick, tick);
            blend.FromState = from->State();
        }
        // The first tick adds no time, so the blend starts at progress 0. With 0.1 s ticks and a 2
        // s blend, the second tick is at 0.05.
        if (blendStarted) blendStarted = false;
        else blend.TimeInBlend += deltaTime;
        if (blend.TimeInBlend >= blend.Duration() - BlendEndTolerance) blending = false;
    }
    output = blending ? CameraState::Lerp(blend.FromState, top->State(), blend.Weight()) : top->State();
    Write();
}

void CameraBrain::Write() const {
    GetTransform()->SetPositionAndRotation(output.Position, output.Rotation);
    if (Camera* c = OutputCamera()) {
        c->SetFieldOfView(output.Lens.FieldOfView);
        c->SetOrthographicSize(output.Lens.OrthographicSize);
        c->SetNearClipPlane(output.Lens.NearClipPlane);
        c->SetFarClipPlane(output.Lens.FarClipPlane);
    }
}

} // namespace Engine
