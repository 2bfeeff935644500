#pragma once
#include <algorithm>
#include <concepts>
#include <memory>
#include <vector>

#include "NorvixGames/Navigators/IMarker.h"
#include "engine/core/Asset.h"
#include "engine/core/Event.h"

namespace NorvixGames::Navigators {

// The registry that links marker objects in the world to the presenters that show them. The
// list is never stored with the asset, so every run starts empty.
template <std::derived_from<IMarker> TMarker>
class Navigator : public Engine::Asset {
public:
    using Marker = std::shared_ptr<TMarker>;
    using MarkerHandler = Engine::Event<Marker>;

    // Raised after a marker was appended.
    MarkerHandler OnMarkerAdd;
    // Raised on every removal request, also for a marker that was not registered.
    MarkerHandler OnMarkerRemove;

    void AddMarker(Marker marker) {
        if (!marker || ContainsMarker(marker)) return;
        markers.push_back(marker);
        OnMarkerAdd.Raise(marker);
    }

    void RemoveMarker(Marker marker) {
        auto it = std::find(markers.begin(), markers.end(), marker);
        if (it != markers.end()) markers.erase(it);
        OnMarkerRemove.Raise(marker);
    }

    bool ContainsMarker(const Marker& marker) const {
        return std::find(markers.begin(), markers.end(), marker) != markers.end();
    }

    // A copy in registration order: callers may add and remove while walking it.
    std::vector<Marker> GetMarkers() const { return markers; }

protected:
    std::vector<Marker> markers;
};

} // namespace NorvixGames::Navigators
