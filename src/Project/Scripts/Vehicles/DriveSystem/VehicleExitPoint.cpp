/*
 * Picks a place to get out, either by index or by testing each point for free space, and draws the
 * tested spheres for a selected vehicle. The search and the drawing work out centre and radius
 * alike, so a change to one belongs in the other too.
 */
#include "Project/Scripts/Vehicles/DriveSystem/VehicleExitPoint.h"

#include <array>
#include <string>

#include "NorvixGames/DebugPro/Debugger.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace NorvixGames::Vehicle::DriveSystem {

Engine::Transform* VehicleExitPoint::GetExitPoint(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= exitPoints.size()) {
        Engine::Log::Error("Exit point index " + std::to_string(index) + " is out of range (" +
                           std::to_string(exitPoints.size()) + " exit points)");
        return nullptr;
    }
    // Can still be none: a missing entry inside the list passes the range check without an error.
    return exitPoints[static_cast<size_t>(index)].Get();
}

bool VehicleExitPoint::TryGetAvailableExitPoint(Engine::Transform*& exitPoint) const {
    // One slot is enough, since only a count of zero matters.
    std::array<Engine::Collider*, 1> hit{};
    for (const auto& point : exitPoints) {
        if (!point) continue;
        // With the default values the centre lies 0.1 above the point and the sphere reaches 0.4
        // below it, so a floor there blocks the point if the mask includes it.
        const Engine::Vector3 centre = point->Position() + exitPointCheckOffset;
        if (Engine::Physics::OverlapSphereNonAlloc(centre, exitPointRadius, hit, exitPointObstacleMask,
                                                   Engine::QueryTriggerInteraction::Ignore) == 0) {
            exitPoint = point.Get();
            return true;
        }
    }
    exitPoint = nullptr;
    return false;
}

void VehicleExitPoint::OnDrawGizmosSelected() {
    auto& gizmo = DebugPro::Debugger::Gizmo();
    gizmo.color = Engine::Color(1.f, 1.f, 1.f, 1.f);
    for (const auto& point : exitPoints)
        if (point) gizmo.DrawSphere(point->Position() + exitPointCheckOffset, exitPointRadius);
}

} // namespace NorvixGames::Vehicle::DriveSystem
