#pragma once
#include <map>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::Navigators {

// What a presenter made for its markers: one active copy of a view template per marker, destroyed
// with the marker's removal. The view takes its marker through SetMarker.
template <class TMarker, class TView>
class MarkerViews {
public:
    using Marker = std::shared_ptr<TMarker>;

    bool Contains(const Marker& marker) const { return views.contains(marker); }

    // The view of the marker, or none.
    TView* Of(const Marker& marker) const {
        auto it = views.find(marker);
        return it == views.end() ? nullptr : it->second.Get();
    }

    // Copies the template under the parent for a marker that has no view yet.
    void Add(const Marker& marker, const TView* original, Engine::SceneObject* parent) {
        if (!marker || !original || views.contains(marker)) return;
        auto* view = Engine::SceneObject::Instantiate(original, parent);
        view->SetMarker(marker);
        view->GetSceneObject()->SetActive(true);
        views[marker] = view;
    }

    void Remove(const Marker& marker) {
        auto it = views.find(marker);
        if (it == views.end()) return;
        if (auto* view = it->second.Get()) Engine::Object::Destroy(view->GetSceneObject());
        views.erase(it);
    }

private:
    std::map<Marker, Engine::Ref<TView>> views;
};

} // namespace NorvixGames::Navigators
