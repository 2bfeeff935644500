/*
 * Draws a capsule centred on the object, with its long axis along the object's up axis.
 */
#include "NorvixGames/DebugPro/CapsuleDemo.h"

#include "NorvixGames/DebugPro/Debugger.h"
#include "engine/core/Transform.h"

namespace NorvixGames::DebugPro {

void CapsuleDemo::OnDrawGizmos() {
    auto& gizmo = Debugger::Gizmo();
    // Replaces whatever colour the last caller left.
    gizmo.color = color;
    auto* transform = GetTransform();
    Engine::Vector3 position = transform->Position();
    Engine::Vector3 up = transform->Up();
    gizmo.DrawCapsule(position, up, height, radius);
}

} // namespace NorvixGames::DebugPro
