#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gizmos.h"

namespace NorvixGames::DebugPro {

// Shows one shape at its object in the gizmo pass.
class ArrowDemo : public Engine::Behaviour, public Engine::IDrawGizmos {
public:
    void OnDrawGizmos() override;

    float length = 1.f;
    float paddleLength = 0.2f;
    Engine::Color color = Engine::Color::White();
};

} // namespace NorvixGames::DebugPro
