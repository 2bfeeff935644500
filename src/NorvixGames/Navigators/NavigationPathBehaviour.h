#pragma once
#include "NorvixGames/Navigators/MarkerViews.h"
#include "NorvixGames/Navigators/NavigationPath.h"
#include "NorvixGames/Navigators/NavigatorBehaviour.h"

namespace NorvixGames::Navigators {

class NavigationPathRenderer;

// Presents each route marker with a line made from the template the marker names, as a child of
// this object, so the routes start where this object is.
class NavigationPathBehaviour : public NavigatorBehaviour<NavigationPathMarker> {
public:
    NavigationPathBehaviour() = default;
    // A copy starts with no lines.
    NavigationPathBehaviour(const NavigationPathBehaviour& other) : NavigatorBehaviour(other) {}

    // The line presenting the marker, or none.
    NavigationPathRenderer* LineOf(const Marker& marker) const;

protected:
    void OnMarkerAdd(Marker marker) override;
    void OnMarkerRemove(Marker marker) override;

private:
    MarkerViews<NavigationPathMarker, NavigationPathRenderer> lines;
};

} // namespace NorvixGames::Navigators
