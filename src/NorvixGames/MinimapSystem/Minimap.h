#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"

namespace NorvixGames::MinimapSystem {

class MinimapCamera;
class MinimapMarker;

// What the minimap follows and shows: the target, the map icons and the minimap camera. Lives for
// the whole run; its state is cleared when the runtime ends.
class Minimap {
public:
    static Engine::Transform* MinimapTarget();
    static Engine::Event<>& OnTargetChanged();
    static Engine::Event<>& OnMarkersChanged();
    // The last minimap camera enabled, while it lives.
    static MinimapCamera* Camera();

    static void SetTarget(Engine::Transform* target);
    static void SetCamera(MinimapCamera* camera);
    // The registered icons in registration order (a copy).
    static std::vector<MinimapMarker*> GetMarkers();
    // Appends without a duplicate test; the icons' own enable and disable calls alternate.
    static void RegisterMarker(MinimapMarker* marker);
    // Removes the first entry of the icon, if any; the notice is raised in every case.
    static void UnregisterMarker(MinimapMarker* marker);
};

} // namespace NorvixGames::MinimapSystem
