/*
 * Registers a route marker on enable and withdraws it on disable.
 */
#include "NorvixGames/Navigators/NavigationPathMarkerObject.h"

namespace NorvixGames::Navigators {

// Clones the record, since AddMarker ignores a pointer it already holds and a shared one would
// give both objects a single route.
NavigationPathMarkerObject::NavigationPathMarkerObject(const NavigationPathMarkerObject& other)
    : Engine::Behaviour(other), navigationPath(other.navigationPath),
      marker(other.marker ? std::make_shared<NavigationPathMarker>(*other.marker) : nullptr) {}

void NavigationPathMarkerObject::OnEnable() {
    if (navigationPath && marker) navigationPath->AddMarker(marker);
}

void NavigationPathMarkerObject::OnDisable() {
    if (navigationPath && marker) navigationPath->RemoveMarker(marker);
}

} // namespace NorvixGames::Navigators
