#pragma once
#include <memory>

#include "NorvixGames/Navigators/NavigationPath.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace NorvixGames::Navigators {

// Keeps its marker registered in its navigator exactly while it is enabled (a destroyed object
// is disabled first, so it unregisters). A copy, such as an instantiated template, gets its own
// record, as a separately placed object would.
class NavigationPathMarkerObject : public Engine::Behaviour {
public:
    Engine::Ref<NavigationPath> navigationPath;
    std::shared_ptr<NavigationPathMarker> marker = std::make_shared<NavigationPathMarker>();

    NavigationPathMarkerObject() = default;
    NavigationPathMarkerObject(const NavigationPathMarkerObject& other);
    NavigationPathMarkerObject& operator=(const NavigationPathMarkerObject&) = delete;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace NorvixGames::Navigators
