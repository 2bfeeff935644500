/*
 * Keeps the lists of enabled cameras and brains, and ticks each brain in either the fixed step or
 * the late frame, by its update mode. Brains come back here during their tick for the top camera.
 */
#include "engine/cameras/CameraService.h"

#include <algorithm>

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

CameraService& CameraService::Get() { return Runtime::Current().GetService<CameraService>(); }

// Highest priority wins, and the latest activation breaks ties: of two cameras at priority 10, the
// one enabled last is shown.
VirtualCamera* CameraService::TopCamera() const {
    VirtualCamera* best = nullptr;
    for (auto& ref : cameras) {
        VirtualCamera* c = ref.Get();
        if (!c) continue;
        if (!best || c->Priority() > best->Priority() ||
            (c->Priority() == best->Priority() && c->ActivationSequence() > best->ActivationSequence()))
            best = c;
    }
    return best;
}

void CameraService::OnFixedStep(float deltaTime) {
    uint64_t tick = Runtime::Current().FixedStepCount();
    // Looping by index, with the size read anew, still works if a tick adds a brain and the vector
    // reallocates.
    for (size_t i = 0; i < brains.size(); ++i)
        if (CameraBrain* b = brains[i].Get(); b && b->UpdateMode() == BrainUpdateMode::FixedUpdate)
            b->Tick(deltaTime, true, tick);
}

void CameraService::OnLateFrame() {
    // Frames and fixed steps are counted separately; the flag passed to Tick tells which count
    // this is.
    uint64_t tick = Time::FrameCount();
    for (size_t i = 0; i < brains.size(); ++i) {
        CameraBrain* b = brains[i].Get();
        if (!b || b->UpdateMode() == BrainUpdateMode::FixedUpdate) continue;
        b->Tick(b->IgnoreTimeScale() ? Time::UnscaledDeltaTime() : Time::DeltaTime(), false, tick);
    }
}

void CameraService::Add(VirtualCamera* camera) {
    // Renewed even for a camera already listed, which moves it ahead of its equals.
    camera->activationSequence = ++nextActivation;
    if (std::find(cameras.begin(), cameras.end(), camera) == cameras.end()) cameras.emplace_back(camera);
}

void CameraService::Remove(VirtualCamera* camera) {
    // Also sweeps out references that have become empty.
    std::erase_if(cameras, [camera](const Ref<VirtualCamera>& c) { return !c || c.Get() == camera; });
}

void CameraService::Add(CameraBrain* brain) {
    if (std::find(brains.begin(), brains.end(), brain) == brains.end()) brains.emplace_back(brain);
}

void CameraService::Remove(CameraBrain* brain) {
    std::erase_if(brains, [brain](const Ref<CameraBrain>& b) { return !b || b.Get() == brain; });
}

} // namespace Engine
