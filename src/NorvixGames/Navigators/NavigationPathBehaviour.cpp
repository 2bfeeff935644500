#include "NorvixGames/Navigators/NavigationPathBehaviour.h"

#include "NorvixGames/Navigators/NavigationPathRenderer.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::Navigators {

NavigationPathRenderer* NavigationPathBehaviour::LineOf(const Marker& marker) const {
    auto it = markers.find(marker);
    return it == markers.end() ? nullptr : it->second.Get();
}

void NavigationPathBehaviour::OnMarkerAdd(Marker marker) {
    if (!marker || markers.contains(marker)) return;
    auto* original = marker->PathRenderer().Get();
    if (!original) return;
    auto* line = Engine::SceneObject::Instantiate(original, GetSceneObject());
    line->SetMarker(marker);
    line->GetSceneObject()->SetActive(true);
    markers[marker] = line;
}

void NavigationPathBehaviour::OnMarkerRemove(Marker marker) {
    auto it = markers.find(marker);
    if (it == markers.end()) return;
    if (auto* line = it->second.Get()) Engine::Object::Destroy(line->GetSceneObject());
    markers.erase(it);
}

} // namespace NorvixGames::Navigators
