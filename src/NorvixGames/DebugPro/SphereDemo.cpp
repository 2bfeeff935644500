/*
 * Draws a solid sphere at the object's position on each gizmo pass; the object's rotation and
 * scale are not used.
 */
#include "NorvixGames/DebugPro/SphereDemo.h"

#include "NorvixGames/DebugPro/Debugger.h"
#include "engine/core/Transform.h"

namespace NorvixGames::DebugPro {

void SphereDemo::OnDrawGizmos() {
    auto& gizmo = Debugger::Gizmo();
    gizmo.color = color;
    auto* transform = GetTransform();
    Engine::Vector3 position = transform->Position();
    gizmo.DrawSphere(position, radius);
}

} // namespace NorvixGames::DebugPro
