/*
 * Each draw goes through WithColor, which swaps the shared gizmo colour for the drawer's `color`,
 * runs the draw and restores what it found.
 */
#include "NorvixGames/DebugPro/GizmoDrawer.h"

#include "engine/render/Gizmos.h"

namespace NorvixGames::DebugPro {

using Engine::Gizmos;

namespace {
// Draws in the drawer's colour and puts the gizmo colour back afterwards.
template <class F>
void WithColor(const Engine::Color& color, F&& draw) {
    // Held by value, so the SetColor below cannot alter what is put back.
    Engine::Color previous = Gizmos::Color();
    Gizmos::SetColor(color);
    draw();
    Gizmos::SetColor(previous);
}
} // namespace

void GizmoDrawer::DrawLine(const Engine::Vector3& start, const Engine::Vector3& end) {
    // `color` is read at each call, so changing it affects later draws only.
    WithColor(color, [&] { Gizmos::DrawLine(start, end); });
}

void GizmoDrawer::DrawSphere(const Engine::Vector3& center, float radius) {
    WithColor(color, [&] { Gizmos::DrawSphere(center, radius); });
}

void GizmoDrawer::DrawWireSphere(const Engine::Vector3& center, float radius) {
    WithColor(color, [&] { Gizmos::DrawWireSphere(center, radius); });
}

} // namespace NorvixGames::DebugPro
