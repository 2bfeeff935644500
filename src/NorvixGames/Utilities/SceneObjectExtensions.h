#pragma once
#include "engine/math/Bounds.h"

namespace Engine {
class SceneObject;
}

namespace NorvixGames::Utilities {

class SceneObjectExtensions {
public:
    // Whether the object is a stored template rather than an object of a scene;
    // std::invalid_argument("sceneObject") without one.
    static bool IsTemplate(const Engine::SceneObject* sceneObject);
    // The union of the world bounds of the renderers on the active objects of the tree (itself
    // included), starting from the first one's; an empty box at the origin without any.
    static Engine::Bounds CalculateBounds(const Engine::SceneObject* sceneObject);
};

} // namespace NorvixGames::Utilities
