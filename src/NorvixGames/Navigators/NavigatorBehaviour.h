#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "NorvixGames/Navigators/Navigator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace NorvixGames::Navigators {

// Presenter base bound to one navigator. It follows the registry while enabled; on enabling it
// catches up with what it missed, so markers and presenters may appear in either order.
template <std::derived_from<IMarker> TMarker>
class NavigatorBehaviour : public Engine::Behaviour {
public:
    using Marker = std::shared_ptr<TMarker>;

    Engine::Ref<Navigator<TMarker>> navigator;

    NavigatorBehaviour() = default;
    // A copy presents nothing yet: presentations belong to the original.
    NavigatorBehaviour(const NavigatorBehaviour& other) : Engine::Behaviour(other), navigator(other.navigator) {}
    NavigatorBehaviour& operator=(const NavigatorBehaviour&) = delete;

    void OnEnable() override { OnEnabled(); }
    void OnDisable() override { OnDisabled(); }

    // The markers presented now, in the order they were added.
    const std::vector<Marker>& PresentedMarkers() const { return markers; }

protected:
    virtual void OnEnabled() {
        auto* registry = navigator.Get();
        if (!registry) return;
        registry->OnMarkerAdd.Add(this, &NavigatorBehaviour::AddMarker);
        registry->OnMarkerRemove.Add(this, &NavigatorBehaviour::RemoveMarker);
        auto presented = markers;
        for (auto& marker : presented)
            if (!registry->ContainsMarker(marker)) RemoveMarker(marker);
        for (auto& marker : registry->GetMarkers())
            if (!ContainsMarker(marker)) AddMarker(marker);
    }

    // Presentations stay; the next enabling reconciles them.
    virtual void OnDisabled() {
        auto* registry = navigator.Get();
        if (!registry) return;
        registry->OnMarkerAdd.Remove(this, &NavigatorBehaviour::AddMarker);
        registry->OnMarkerRemove.Remove(this, &NavigatorBehaviour::RemoveMarker);
    }

    virtual void OnMarkerAdd(Marker marker) = 0;
    virtual void OnMarkerRemove(Marker marker) = 0;

private:
    void AddMarker(Marker marker) {
        if (ContainsMarker(marker)) return;
        markers.push_back(marker);
        OnMarkerAdd(marker);
    }

    void RemoveMarker(Marker marker) {
        auto it = std::find(markers.begin(), markers.end(), marker);
        if (it == markers.end()) return;
        markers.erase(it);
        OnMarkerRemove(marker);
    }

    bool ContainsMarker(const Marker& marker) const {
        return std::find(markers.begin(), markers.end(), marker) != markers.end();
    }

    std::vector<Marker> markers;
};

} // namespace NorvixGames::Navigators
