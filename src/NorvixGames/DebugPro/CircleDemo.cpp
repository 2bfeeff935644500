/*
 * Draws a circle around the object's position, with the object's up axis as its normal.
 */
#include "NorvixGames/DebugPro/CircleDemo.h"

#include "NorvixGames/DebugPro/Debugger.h"
#include "NorvixGames/DebugPro/ShapePointCreator.h"
#include "engine/core/Transform.h"

namespace NorvixGames::DebugPro {

void CircleDemo::OnDrawGizmos() {
    auto& gizmo = Debugger::Gizmo();
    gizmo.color = color;
    auto* transform = GetTransform();
    Engine::Vector3 position = transform->Position();
    Engine::Vector3 up = transform->Up();
    // True joins the last of the sampled points back to the first.
    gizmo.DrawPolyLine(ShapePointCreator::GetCirclePoints(position, up, radius, 32), true);
}

} // namespace NorvixGames::DebugPro
