#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
}

namespace NorvixGames::MinimapSystem {

// The heading-up minimap view: follows the minimap target, turning with its heading, and draws
// into the minimap texture.
class MinimapCamera : public Engine::Behaviour {
public:
    Engine::Vector3 followOffset;
    // Euler degrees, added to the target's heading.
    Engine::Vector3 rotationOffset;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
};

} // namespace NorvixGames::MinimapSystem
