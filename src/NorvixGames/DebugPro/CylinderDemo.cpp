/*
 * Draws a cylinder centred on the object, with its axis along the object's up axis.
 */
#include "NorvixGames/DebugPro/CylinderDemo.h"

#include "NorvixGames/DebugPro/Debugger.h"
#include "engine/core/Transform.h"

namespace NorvixGames::DebugPro {

void CylinderDemo::OnDrawGizmos() {
    auto& gizmo = Debugger::Gizmo();
    // Set first, as the shared drawer may hold another colour.
    gizmo.color = color;
    auto* transform = GetTransform();
    Engine::Vector3 position = transform->Position();
    Engine::Vector3 up = transform->Up();
    gizmo.DrawCylinder(position, up, height, radius);
}

} // namespace NorvixGames::DebugPro
