/*
 * Draws a cake slice at the object's position, facing along its forward axis and lying around its
 * up axis.
 */
#include "NorvixGames/DebugPro/CakeSliceDemo.h"

#include "NorvixGames/DebugPro/Debugger.h"
#include "engine/core/Transform.h"

namespace NorvixGames::DebugPro {

void CakeSliceDemo::OnDrawGizmos() {
    auto& gizmo = Debugger::Gizmo();
    // The drawer is shared, so set the colour before drawing.
    gizmo.color = color;
    auto* transform = GetTransform();
    Engine::Vector3 position = transform->Position();
    Engine::Vector3 forward = transform->Forward();
    Engine::Vector3 up = transform->Up();
    gizmo.DrawCakeSlice(position, forward, up, radius, angle);
}

} // namespace NorvixGames::DebugPro
