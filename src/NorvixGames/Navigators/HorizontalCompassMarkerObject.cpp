/*
 * Ties a compass marker's registration to the component's enabled state.
 */
#include "NorvixGames/Navigators/HorizontalCompassMarkerObject.h"

namespace NorvixGames::Navigators {

// Clones the record because the navigator compares pointers: with a shared one, disabling either
// object would unregister both.
HorizontalCompassMarkerObject::HorizontalCompassMarkerObject(const HorizontalCompassMarkerObject& other)
    : Engine::Behaviour(other), compass(other.compass),
      marker(other.marker ? std::make_shared<HorizontalCompassMarker>(*other.marker) : nullptr) {}

void HorizontalCompassMarkerObject::OnEnable() {
    if (compass && marker) compass->AddMarker(marker);
}

void HorizontalCompassMarkerObject::OnDisable() {
    if (compass && marker) compass->RemoveMarker(marker);
}

} // namespace NorvixGames::Navigators
