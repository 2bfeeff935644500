/*
 * Holds the one state block behind both Minimap and LargeMap, which is why both classes are
 * defined here. Cameras, markers and targets register themselves through the setters, and readers
 * get plain pointers back from the held references. Changes to the target or markers raise an
 * event after the state is updated, so listeners read the new value.
 */
#include "NorvixGames/MinimapSystem/Minimap.h"

#include <algorithm>

#include "NorvixGames/MinimapSystem/LargeMap.h"
#include "NorvixGames/MinimapSystem/LargeMapCamera.h"
#include "NorvixGames/MinimapSystem/MinimapCamera.h"
#include "NorvixGames/MinimapSystem/MinimapMarker.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::MinimapSystem {

namespace {

struct State {
    Engine::Ref<Engine::Transform> target;
    std::vector<Engine::Ref<MinimapMarker>> markers;
    Engine::Ref<MinimapCamera> minimapCamera;
    Engine::Ref<LargeMapCamera> largeMapCamera;
    Engine::Event<> targetChanged, markersChanged;
};

// Built on first use, so callers running during static initialisation get a constructed state.
State& Get() {
    static State state;
    return state;
}

// The comma expression exists to register the hook during static initialisation; its value is just
// true. The hook empties the state in place, so references to the events stay valid, but their
// listeners are gone.
const bool hooked = (Engine::Runtime::AddShutdownHook([] {
                         auto& s = Get();
                         s.target = nullptr;
                         s.markers.clear();
                         s.minimapCamera = nullptr;
                         s.largeMapCamera = nullptr;
                         s.targetChanged.Clear();
                         s.markersChanged.Clear();
                     }),
                     true);

} // namespace

Engine::Transform* Minimap::MinimapTarget() { return Get().target.Get(); }
Engine::Event<>& Minimap::OnTargetChanged() { return Get().targetChanged; }
Engine::Event<>& Minimap::OnMarkersChanged() { return Get().markersChanged; }
MinimapCamera* Minimap::Camera() { return Get().minimapCamera.Get(); }

void Minimap::SetTarget(Engine::Transform* target) {
    Get().target = target;
    // Raised even when the target is unchanged or null, so listeners must handle both.
    Get().targetChanged.Raise();
}

void Minimap::SetCamera(MinimapCamera* camera) { Get().minimapCamera = camera; }

std::vector<MinimapMarker*> Minimap::GetMarkers() {
    std::vector<MinimapMarker*> out;
    // Entries whose marker is gone are skipped but not removed, so the result can be shorter than
    // the stored list.
    for (auto& ref : Get().markers)
        if (ref) out.push_back(ref.Get());
    return out;
}

void Minimap::RegisterMarker(MinimapMarker* marker) {
    Get().markers.emplace_back(marker);
    Get().markersChanged.Raise();
}

void Minimap::UnregisterMarker(MinimapMarker* marker) {
    auto& markers = Get().markers;
    // For a list A, B, A, removing A leaves B, A.
    auto it = std::find_if(markers.begin(), markers.end(), [&](const auto& ref) { return ref.Get() == marker; });
    if (it != markers.end()) markers.erase(it);
    Get().markersChanged.Raise();
}

LargeMapCamera* LargeMap::Camera() { return Get().largeMapCamera.Get(); }

void LargeMap::SetCamera(LargeMapCamera* camera) { Get().largeMapCamera = camera; }

bool LargeMap::IsLargeMapCameraActive() {
    LargeMapCamera* camera = Camera();
    // Tests the object's own switch; an inactive parent does not make this false.
    return camera && camera->GetSceneObject()->ActiveSelf();
}

void LargeMap::SetCameraState(bool active) {
    // The reference outlives switching the object off, which is what lets a later call with true
    // find the camera and switch it back on.
    if (LargeMapCamera* camera = Camera()) camera->GetSceneObject()->SetActive(active);
    if (MinimapCamera* camera = Minimap::Camera()) camera->GetSceneObject()->SetActive(!active);
}

float LargeMap::GetCameraZoomPercentage() {
    LargeMapCamera* camera = Camera();
    return camera ? camera->ZoomPercent() : 0.f;
}

} // namespace NorvixGames::MinimapSystem
