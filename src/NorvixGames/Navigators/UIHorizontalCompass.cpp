/*
 * Passes the base class's add and remove notices to one icon collection keyed by marker, which
 * also answers the lookups.
 */
#include "NorvixGames/Navigators/UIHorizontalCompass.h"

#include "NorvixGames/Navigators/UIHorizontalCompassMarker.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace NorvixGames::Navigators {

UIHorizontalCompassMarker* UIHorizontalCompass::IconOf(const Marker& marker) const { return icons.Of(marker); }

bool UIHorizontalCompass::HasMarker(Marker marker) { return icons.Contains(marker); }

void UIHorizontalCompass::OnMarkerAdd(Marker marker) {
    // Without a content rectangle the icons go under the compass's own object, so they have a
    // parent either way.
    Engine::SceneObject* parent = markerContent ? markerContent->GetSceneObject() : GetSceneObject();
    icons.Add(marker, markerTemplate.Get(), parent);
}

void UIHorizontalCompass::OnMarkerRemove(Marker marker) { icons.Remove(marker); }

} // namespace NorvixGames::Navigators
