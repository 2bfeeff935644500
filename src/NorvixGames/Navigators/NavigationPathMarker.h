#pragma once
#include <cstdint>

#include "NorvixGames/Navigators/IMarker.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace NorvixGames::Navigators {

class NavigationPathRenderer;

// A destination reached by a route line on the navigation mesh.
class NavigationPathMarker : public IMarker {
public:
    Engine::Transform* Destination() const { return destination.Get(); }
    void SetDestination(Engine::Transform* value) { destination = value; }
    // Navigation-mesh areas the route may cross.
    int32_t AreaMask() const { return areaMask; }
    void SetAreaMask(int32_t value) { areaMask = value; }
    // Template instantiated to draw this route.
    const Engine::Ref<NavigationPathRenderer>& PathRenderer() const { return pathRenderer; }
    void SetPathRenderer(Engine::Ref<NavigationPathRenderer> value) { pathRenderer = std::move(value); }

private:
    Engine::Ref<Engine::Transform> destination;
    int32_t areaMask = 0;
    Engine::Ref<NavigationPathRenderer> pathRenderer;
};

} // namespace NorvixGames::Navigators
