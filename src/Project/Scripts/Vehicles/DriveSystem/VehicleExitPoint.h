#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gizmos.h"

namespace NorvixGames::Vehicle::DriveSystem {

// The vehicle's exit points in order of preference, each with a free-space sphere test.
class VehicleExitPoint : public Engine::Behaviour, public Engine::IDrawGizmos {
public:
    // Scene data.
    float exitPointRadius = 0.5f;
    // World axes, added to each exit point's position to get the sphere centre.
    Engine::Vector3 exitPointCheckOffset = Engine::Vector3::Up() * 0.1f;
    int exitPointObstacleMask = -1;
    std::vector<Engine::Ref<Engine::Transform>> exitPoints;

    // None, with an error logged, for an index outside the list.
    Engine::Transform* GetExitPoint(int index) const;
    // The first exit point whose sphere overlaps no collider of the mask (triggers ignored);
    // none and false when every one is blocked or the list is empty. Missing entries are skipped.
    bool TryGetAvailableExitPoint(Engine::Transform*& exitPoint) const;

    void OnDrawGizmosSelected() override;
};

} // namespace NorvixGames::Vehicle::DriveSystem
