#pragma once
#include "engine/core/SceneObject.h"

namespace Engine {
class LocalizeStringEvent;
}

namespace NorvixGames::Utilities {

class ComponentExtensions {
public:
    // The object's T; one is added when it has none.
    template <class T>
    static T* GetOrAddComponent(Engine::SceneObject* sceneObject) {
        if (auto* found = sceneObject->GetComponent<T>()) return found;
        return sceneObject->AddComponent<T>();
    }
    template <class T>
    static T* GetOrAddComponent(const Engine::Component* component) {
        return GetOrAddComponent<T>(component->GetSceneObject());
    }

    template <class T>
    static bool HasComponent(const Engine::SceneObject* sceneObject) {
        return sceneObject->GetComponent<T>() != nullptr;
    }
    template <class T>
    static bool HasComponent(const Engine::Component* component) {
        return HasComponent<T>(component->GetSceneObject());
    }

    // The object's localized-text binding. One that has to be added writes each new text into
    // the object's text element (none when the object has no text element).
    static Engine::LocalizeStringEvent* GetOrAddLocalizedTextEvent(Engine::SceneObject* sceneObject);
    static Engine::LocalizeStringEvent* GetOrAddLocalizedTextEvent(const Engine::Component* component);
};

} // namespace NorvixGames::Utilities
