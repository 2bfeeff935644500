/*
 * Makes and removes icons as the base class reports markers, keeping them in one collection keyed
 * by marker.
 */
#include "NorvixGames/Navigators/UIOnScreenNavigation.h"

#include "NorvixGames/Navigators/UIOnScreenNavigationMarker.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::Navigators {

UIOnScreenNavigationMarker* UIOnScreenNavigation::IconOf(const Marker& marker) const { return icons.Of(marker); }

void UIOnScreenNavigation::OnMarkerAdd(Marker marker) {
    // The template comes from the marker, so icons may differ; a null marker gets none.
    if (marker) icons.Add(marker, marker->MarkerUI().Get(), GetSceneObject());
}

void UIOnScreenNavigation::OnMarkerRemove(Marker marker) { icons.Remove(marker); }

} // namespace NorvixGames::Navigators
