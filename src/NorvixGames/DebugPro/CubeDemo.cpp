/*
 * Draws a box centred on the object and turned with it, from its forward and up axes.
 */
#include "NorvixGames/DebugPro/CubeDemo.h"

#include "NorvixGames/DebugPro/Debugger.h"
#include "engine/core/Transform.h"

namespace NorvixGames::DebugPro {

void CubeDemo::OnDrawGizmos() {
    auto& gizmo = Debugger::Gizmo();
    // The shared drawer keeps this colour for later callers.
    gizmo.color = color;
    auto* transform = GetTransform();
    Engine::Vector3 position = transform->Position();
    Engine::Vector3 forward = transform->Forward();
    Engine::Vector3 up = transform->Up();
    gizmo.DrawCube(position, forward, up, size);
}

} // namespace NorvixGames::DebugPro
