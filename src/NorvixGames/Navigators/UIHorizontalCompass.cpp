#include "NorvixGames/Navigators/UIHorizontalCompass.h"

#include "NorvixGames/Navigators/UIHorizontalCompassMarker.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace NorvixGames::Navigators {

UIHorizontalCompassMarker* UIHorizontalCompass::IconOf(const Marker& marker) const {
    auto it = markers.find(marker);
    return it == markers.end() ? nullptr : it->second.Get();
}

bool UIHorizontalCompass::HasMarker(Marker marker) { return markers.contains(marker); }

void UIHorizontalCompass::OnMarkerAdd(Marker marker) {
    if (!marker || markers.contains(marker) || !markerTemplate) return;
    Engine::SceneObject* parent = markerContent ? markerContent->GetSceneObject() : GetSceneObject();
    auto* icon = Engine::SceneObject::Instantiate(markerTemplate.Get(), parent);
    icon->SetMarker(marker);
    icon->GetSceneObject()->SetActive(true);
    markers[marker] = icon;
}

void UIHorizontalCompass::OnMarkerRemove(Marker marker) {
    auto it = markers.find(marker);
    if (it == markers.end()) return;
    if (auto* icon = it->second.Get()) Engine::Object::Destroy(icon->GetSceneObject());
    markers.erase(it);
}

} // namespace NorvixGames::Navigators
