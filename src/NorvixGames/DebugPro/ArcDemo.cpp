/*
 * Draws an open arc at the object's position in the gizmo pass, with its forward axis as the
 * direction and its up axis as the normal.
 */
#include "NorvixGames/DebugPro/ArcDemo.h"

#include "NorvixGames/DebugPro/Debugger.h"
#include "NorvixGames/DebugPro/ShapePointCreator.h"
#include "engine/core/Transform.h"

namespace NorvixGames::DebugPro {

void ArcDemo::OnDrawGizmos() {
    auto& gizmo = Debugger::Gizmo();
    gizmo.color = color;
    auto* transform = GetTransform();
    Engine::Vector3 position = transform->Position();
    Engine::Vector3 forward = transform->Forward();
    Engine::Vector3 up = transform->Up();
    // False leaves the two ends unjoined.
    gizmo.DrawPolyLine(ShapePointCreator::GetArcPoints(position, forward, up, radius, angle, 32), false);
}

} // namespace NorvixGames::DebugPro
