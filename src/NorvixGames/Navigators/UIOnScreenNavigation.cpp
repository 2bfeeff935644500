#include "NorvixGames/Navigators/UIOnScreenNavigation.h"

#include "NorvixGames/Navigators/UIOnScreenNavigationMarker.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::Navigators {

UIOnScreenNavigationMarker* UIOnScreenNavigation::IconOf(const Marker& marker) const {
    auto it = markers.find(marker);
    return it == markers.end() ? nullptr : it->second.Get();
}

void UIOnScreenNavigation::OnMarkerAdd(Marker marker) {
    if (!marker || markers.contains(marker)) return;
    auto* original = marker->MarkerUI().Get();
    if (!original) return;
    auto* icon = Engine::SceneObject::Instantiate(original, GetSceneObject());
    icon->SetMarker(marker);
    icon->GetSceneObject()->SetActive(true);
    markers[marker] = icon;
}

void UIOnScreenNavigation::OnMarkerRemove(Marker marker) {
    auto it = markers.find(marker);
    if (it == markers.end()) return;
    if (auto* icon = it->second.Get()) Engine::Object::Destroy(icon->GetSceneObject());
    markers.erase(it);
}

} // namespace NorvixGames::Navigators
