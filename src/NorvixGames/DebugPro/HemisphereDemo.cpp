/*
 * Draws a hemisphere at the object's position, oriented by its up axis, on each gizmo pass.
 */
#include "NorvixGames/DebugPro/HemisphereDemo.h"

#include "NorvixGames/DebugPro/Debugger.h"
#include "engine/core/Transform.h"

namespace NorvixGames::DebugPro {

void HemisphereDemo::OnDrawGizmos() {
    auto& gizmo = Debugger::Gizmo();
    // Set through a reference, so the drawer keeps this colour after the call.
    gizmo.color = color;
    auto* transform = GetTransform();
    Engine::Vector3 position = transform->Position();
    Engine::Vector3 up = transform->Up();
    gizmo.DrawHemisphere(position, up, radius);
}

} // namespace NorvixGames::DebugPro
