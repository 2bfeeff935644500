#pragma once
#include "NorvixGames/DebugPro/Drawer.h"
#include "engine/math/Color.h"

namespace NorvixGames::DebugPro {

// Draws as the engine's timed debug lines, in `color`, each staying `duration` seconds
// (0: the current frame only).
class DebugDrawer : public Drawer {
public:
    void DrawLine(const Engine::Vector3& start, const Engine::Vector3& end) override;

    float duration = 0.f;
    Engine::Color color = Engine::Color::White();
};

} // namespace NorvixGames::DebugPro
