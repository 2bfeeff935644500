#pragma once
#include <memory>

#include "NorvixGames/Navigators/HorizontalCompass.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace NorvixGames::Navigators {

// Presenter base of the compass strip. The registry's notices reach the strip unfiltered, so it
// guards them itself; on enabling it presents the registered markers it has no icon for.
class HorizontalCompassBehaviour : public Engine::Behaviour {
public:
    using Marker = std::shared_ptr<HorizontalCompassMarker>;

    Engine::Ref<HorizontalCompass> compass;

    HorizontalCompassBehaviour() = default;
    HorizontalCompassBehaviour(const HorizontalCompassBehaviour& other)
        : Engine::Behaviour(other), compass(other.compass) {}
    HorizontalCompassBehaviour& operator=(const HorizontalCompassBehaviour&) = delete;

    void OnEnable() override { OnEnabled(); }
    void OnDisable() override { OnDisabled(); }

protected:
    virtual void OnEnabled();
    // Icons of markers that leave while disabled stay until their removal notice arrives.
    virtual void OnDisabled();
    virtual bool HasMarker(Marker marker) = 0;
    virtual void OnMarkerAdd(Marker marker) = 0;
    virtual void OnMarkerRemove(Marker marker) = 0;
};

} // namespace NorvixGames::Navigators
