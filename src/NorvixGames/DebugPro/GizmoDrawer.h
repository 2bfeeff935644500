#pragma once
#include "NorvixGames/DebugPro/Drawer.h"
#include "engine/math/Color.h"

namespace NorvixGames::DebugPro {

// Draws as editor gizmos, in `color`; the gizmo colour is left as it was found.
class GizmoDrawer : public Drawer {
public:
    void DrawLine(const Engine::Vector3& start, const Engine::Vector3& end) override;
    // One solid gizmo sphere.
    void DrawSphere(const Engine::Vector3& center, float radius) override;
    void DrawWireSphere(const Engine::Vector3& center, float radius);

    Engine::Color color = Engine::Color::White();
};

} // namespace NorvixGames::DebugPro
