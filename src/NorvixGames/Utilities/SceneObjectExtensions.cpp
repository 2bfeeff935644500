/*
 * Tells whether a scene object is a template, and measures the box around the renderers in its
 * tree.
 */
#include "NorvixGames/Utilities/SceneObjectExtensions.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace NorvixGames::Utilities {

bool SceneObjectExtensions::IsTemplate(const Engine::SceneObject* sceneObject) {
    if (!sceneObject) throw std::invalid_argument("sceneObject");
    return sceneObject->IsTemplate();
}

Engine::Bounds SceneObjectExtensions::CalculateBounds(const Engine::SceneObject* sceneObject) {
    Engine::Bounds bounds;
    bool first = true;
    sceneObject->VisitTree(false, [&](const Engine::SceneObject* object) {
        for (auto* renderer : object->GetComponents<Engine::Renderer>()) {
            // The first box replaces the default one. Encapsulating into the default would stretch
            // the result to the origin even when every renderer is far from it.
            if (first) bounds = renderer->GetBounds();
            else bounds.Encapsulate(renderer->GetBounds());
            first = false;
        }
        return true;
    });
    return bounds;
}

} // namespace NorvixGames::Utilities
