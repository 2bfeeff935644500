/*
 * Connects a compass presenter to its registry while enabled, first catching up on markers added
 * earlier.
 */
#include "NorvixGames/Navigators/HorizontalCompassBehaviour.h"

#include <vector>

namespace NorvixGames::Navigators {

void HorizontalCompassBehaviour::OnEnabled() {
    auto* registry = compass.Get();
    if (!registry) return;
    // The list is fixed before subscribing and presented after it, so a marker registered while
    // presenting arrives once, through the event.
    std::vector<Marker> missing;
    for (auto& marker : registry->GetMarkers())
        if (!HasMarker(marker)) missing.push_back(marker);
    registry->OnMarkerAdd.Add(this, &HorizontalCompassBehaviour::OnMarkerAdd);
    registry->OnMarkerRemove.Add(this, &HorizontalCompassBehaviour::OnMarkerRemove);
    for (auto& marker : missing) OnMarkerAdd(marker);
}

// Unsubscribes from the registry that compass names now, so compass must not change while enabled.
void HorizontalCompassBehaviour::OnDisabled() {
    auto* registry = compass.Get();
    if (!registry) return;
    registry->OnMarkerAdd.Remove(this, &HorizontalCompassBehaviour::OnMarkerAdd);
    registry->OnMarkerRemove.Remove(this, &HorizontalCompassBehaviour::OnMarkerRemove);
}

} // namespace NorvixGames::Navigators
