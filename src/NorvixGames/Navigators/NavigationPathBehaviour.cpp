/*
 * Turns the registry's marker notices into route lines, created and destroyed through MarkerViews.
 */
#include "NorvixGames/Navigators/NavigationPathBehaviour.h"

#include "NorvixGames/Navigators/NavigationPathRenderer.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::Navigators {

NavigationPathRenderer* NavigationPathBehaviour::LineOf(const Marker& marker) const { return lines.Of(marker); }

void NavigationPathBehaviour::OnMarkerAdd(Marker marker) {
    // The null check must precede reading the template; a marker without a template gets no line.
    if (marker) lines.Add(marker, marker->PathRenderer().Get(), GetSceneObject());
}

void NavigationPathBehaviour::OnMarkerRemove(Marker marker) { lines.Remove(marker); }

} // namespace NorvixGames::Navigators
