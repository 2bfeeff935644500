#pragma once
#include <exception>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/IPointerClickHandler.h"

namespace Engine {

// Delivers pointer events to the handlers on an object, as a pointer over it would.
class PointerEvents {
public:
    // The click reaches every click handler on the object that is a live component of an object
    // active in the hierarchy (and, for a behaviour, enabled), while the canvas groups above let
    // pointer hits through. Returns whether any handler got it.
    static bool Click(SceneObject* target, const PointerEventData& eventData = {});

    // Whether the object has a live handler of this kind (as Click counts them).
    template <class THandler>
    static bool HasHandler(const SceneObject* object) {
        if (!object || object->IsDestroyed() || !object->ActiveInHierarchy()) return false;
        for (auto& component : object->Components())
            if (dynamic_cast<THandler*>(component.get()) && Live(component.get())) return true;
        return false;
    }

    // Calls `call` on every live handler of this kind on the object; returns whether there was one.
    template <class THandler, class F>
    static bool Execute(SceneObject* object, F&& call) {
        if (!object || object->IsDestroyed() || !object->ActiveInHierarchy()) return false;
        // Handlers may add or destroy components while the event runs.
        std::vector<Ref<Component>> receivers;
        for (auto& component : object->Components())
            if (dynamic_cast<THandler*>(component.get())) receivers.emplace_back(component.get());
        bool delivered = false;
        for (auto& receiver : receivers) {
            Component* component = receiver.Get();
            if (!component || !Live(component)) continue;
            // A failing handler (a save that cannot be written) ends its own work, not the game's.
            try {
                call(*dynamic_cast<THandler*>(component));
            } catch (const std::exception& e) {
                Log::Exception(e);
            }
            delivered = true;
        }
        return delivered;
    }

    // The object itself or the nearest one above it with a live handler of this kind, or null.
    template <class THandler>
    static SceneObject* GetEventHandler(SceneObject* object) {
        for (auto* o = object; o; o = o->Parent())
            if (HasHandler<THandler>(o)) return o;
        return nullptr;
    }

    // Delivers the event to the first object up the hierarchy that takes it; returns that object.
    template <class THandler, class F>
    static SceneObject* ExecuteHierarchy(SceneObject* object, F&& call) {
        auto* handler = GetEventHandler<THandler>(object);
        if (handler) Execute<THandler>(handler, call);
        return handler;
    }

private:
    static bool Live(const Component* component);
};

} // namespace Engine
