#pragma once
#include "NorvixGames/Navigators/IMarker.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace NorvixGames::Navigators {

class UIOnScreenNavigationMarker;

// A destination shown by an icon over it, or pinned to the screen edge while it is off screen.
class OnScreenNavigationMarker : public IMarker {
public:
    Engine::Transform* Destination() const { return destination.Get(); }
    void SetDestination(Engine::Transform* value) { destination = value; }
    // Template instantiated for the icon.
    const Engine::Ref<UIOnScreenNavigationMarker>& MarkerUI() const { return markerUI; }
    void SetMarkerUI(Engine::Ref<UIOnScreenNavigationMarker> value) { markerUI = std::move(value); }

private:
    Engine::Ref<Engine::Transform> destination;
    Engine::Ref<UIOnScreenNavigationMarker> markerUI;
};

} // namespace NorvixGames::Navigators
