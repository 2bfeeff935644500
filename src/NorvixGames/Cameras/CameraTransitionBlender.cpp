/*
 * Extends a blend settings asset with transitions that start at this object's camera. It finds the
 * asset, copies its list, appends the missing pairs and writes the list back in one go.
 */
#include "NorvixGames/Cameras/CameraTransitionBlender.h"

#include <algorithm>

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace NorvixGames::Cameras {

using Engine::CameraCustomBlend;
using Engine::Log;

void CameraTransitionBlender::Awake() {
    if (findSettingsFromMainCamera) {
        auto* main = Engine::Camera::Main();
        auto* brain = main ? main->GetComponent<Engine::CameraBrain>() : nullptr;
        if (!brain) {
            Log::Error("CameraBrain not found on MainCamera");
            return;
        }
        if (!brain->CustomBlends()) {
            Log::Error("Custom Blend Asset not found on CameraBrain");
            return;
        }
        // The brain's asset replaces one assigned in the scene; if the lookup fails, the assigned
        // one is not used either.
        blenderSettings = brain->CustomBlends();
    }
    auto* settings = blenderSettings.Get();
    if (!settings) {
        Log::Error("CameraTransitionBlender on " + Name() + " has no blender settings");
        return;
    }

    std::vector<CameraCustomBlend> blends = settings->CustomBlends();
    const std::string& from = Name();
    for (const auto& transition : transitions) {
        auto* camera = transition.camera.Get();
        if (!camera) continue;
        const std::string& to = camera->Name();
        // Blends are matched by the two camera names. An existing pair keeps its blend, and since
        // added ones are checked too, the first of two transitions to the same camera wins.
        // Running this again on the shared asset therefore adds no duplicates.
        bool present = std::any_of(blends.begin(), blends.end(),
                                   [&](const CameraCustomBlend& b) { return b.From == from && b.To == to; });
        if (!present) blends.push_back({from, to, transition.blend});
    }
    settings->SetCustomBlends(std::move(blends));
}

} // namespace NorvixGames::Cameras
