/*
 * Outlines a rectangle centred on the object by computing its corners and passing them to the
 * drawer as a poly line.
 */
#include "NorvixGames/DebugPro/RectangleDemo.h"

#include "NorvixGames/DebugPro/Debugger.h"
#include "NorvixGames/DebugPro/ShapePointCreator.h"
#include "engine/core/Transform.h"

namespace NorvixGames::DebugPro {

void RectangleDemo::OnDrawGizmos() {
    auto& gizmo = Debugger::Gizmo();
    gizmo.color = color;
    auto* transform = GetTransform();
    Engine::Vector3 position = transform->Position();
    Engine::Vector3 forward = transform->Forward();
    Engine::Vector3 up = transform->Up();
    // size.x runs along the object's right and size.y along its forward, so the rectangle is
    // perpendicular to up.
    gizmo.DrawPolyLine(ShapePointCreator::GetRectanglePoints(position, forward, up, size.x, size.y), true);
}

} // namespace NorvixGames::DebugPro
