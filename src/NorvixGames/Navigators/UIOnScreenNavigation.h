#pragma once
#include "NorvixGames/Navigators/MarkerViews.h"
#include "NorvixGames/Navigators/NavigatorBehaviour.h"
#include "NorvixGames/Navigators/OnScreenNavigationMarker.h"
#include "engine/core/Object.h"

namespace NorvixGames::Navigators {

class UIOnScreenNavigationMarker;

// Presents each on-screen marker with an icon made from the template the marker names, as a
// child of this object.
class UIOnScreenNavigation : public NavigatorBehaviour<OnScreenNavigationMarker> {
public:
    UIOnScreenNavigation() = default;
    // A copy starts with no icons.
    UIOnScreenNavigation(const UIOnScreenNavigation& other) : NavigatorBehaviour(other) {}

    // The icon presenting the marker, or none.
    UIOnScreenNavigationMarker* IconOf(const Marker& marker) const;

protected:
    void OnMarkerAdd(Marker marker) override;
    void OnMarkerRemove(Marker marker) override;

private:
    MarkerViews<OnScreenNavigationMarker, UIOnScreenNavigationMarker> icons;
};

} // namespace NorvixGames::Navigators
