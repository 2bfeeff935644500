/*
 * Adds the marker to the navigator on enabling and takes the same pointer out on disabling; a
 * missing navigator or marker makes either step do nothing.
 */
#include "NorvixGames/Navigators/OnScreenNavigationMarkerObject.h"

namespace NorvixGames::Navigators {

// The navigator is shared but the record is cloned, since presenters tell markers apart by
// pointer.
OnScreenNavigationMarkerObject::OnScreenNavigationMarkerObject(const OnScreenNavigationMarkerObject& other)
    : Engine::Behaviour(other), navigation(other.navigation),
      marker(other.marker ? std::make_shared<OnScreenNavigationMarker>(*other.marker) : nullptr) {}

void OnScreenNavigationMarkerObject::OnEnable() {
    if (navigation && marker) navigation->AddMarker(marker);
}

void OnScreenNavigationMarkerObject::OnDisable() {
    if (navigation && marker) navigation->RemoveMarker(marker);
}

} // namespace NorvixGames::Navigators
