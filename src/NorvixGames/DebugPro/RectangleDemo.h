#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gizmos.h"

namespace NorvixGames::DebugPro {

// Shows one shape at its object in the gizmo pass.
class RectangleDemo : public Engine::Behaviour, public Engine::IDrawGizmos {
public:
    void OnDrawGizmos() override;

    Engine::Vector2 size = Engine::Vector2(1.f, 1.f);
    Engine::Color color = Engine::Color::White();
};

} // namespace NorvixGames::DebugPro
