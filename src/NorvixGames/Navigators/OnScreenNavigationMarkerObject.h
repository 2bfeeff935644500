#pragma once
#include <memory>

#include "NorvixGames/Navigators/OnScreenNavigation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace NorvixGames::Navigators {

// Keeps its marker registered in its navigator exactly while it is enabled (a destroyed object
// is disabled first, so it unregisters). A copy, such as an instantiated template, gets its own
// record, as a separately placed object would.
class OnScreenNavigationMarkerObject : public Engine::Behaviour {
public:
    Engine::Ref<OnScreenNavigation> navigation;
    std::shared_ptr<OnScreenNavigationMarker> marker = std::make_shared<OnScreenNavigationMarker>();

    OnScreenNavigationMarkerObject() = default;
    OnScreenNavigationMarkerObject(const OnScreenNavigationMarkerObject& other);
    OnScreenNavigationMarkerObject& operator=(const OnScreenNavigationMarkerObject&) = delete;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace NorvixGames::Navigators
