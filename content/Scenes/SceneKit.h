#pragma once
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Material;
}

namespace Content {

// Small building blocks of the built-in scenes.
class SceneKit {
public:
    // A flat-coloured material of the current runtime.
    static Engine::Material* Paint(Engine::Color color);
    // A coloured box centred at a local position and turned by local Euler angles; a box
    // collider of the same size when `solid`.
    static Engine::SceneObject* Box(const std::string& name, Engine::SceneObject* parent, Engine::Vector3 position,
                                    Engine::Vector3 size, Engine::Color color, bool solid = true,
                                    Engine::Vector3 euler = {});
};

} // namespace Content
