#pragma once
#include <span>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

namespace Engine {
class Collider;
}

namespace NorvixGames::Utilities {

struct FieldOfView;

// Physics queries with filtering. Main thread only: CheckSphere shares one result buffer.
class PhysicsExtensions {
public:
    static constexpr int SharedBufferSize = 10;

    // Whether a collider other than those in `ignores` overlaps the sphere. Only the first
    // SharedBufferSize colliders found are looked at.
    static bool CheckSphere(const Engine::Vector3& position, float radius, int layerMask,
                            std::span<Engine::Collider* const> ignores,
                            Engine::QueryTriggerInteraction queryTriggerInteraction =
                                Engine::QueryTriggerInteraction::UseGlobal);

    // Fills `colliders` with what overlaps the box around `position` (oriented by `fovRotation`,
    // half extents GetWidth, GetHeight and ViewRange), keeps at the front, in their order, those
    // whose position is in view from the pivot, clears the other found entries and returns how
    // many it kept.
    static int OverlapFOV(std::span<Engine::Collider*> colliders, int layerMask,
                          Engine::QueryTriggerInteraction triggerInteraction, const Engine::Vector3& fovPivotPos,
                          const Engine::Quaternion& fovRotation, const Engine::Vector3& position,
                          const FieldOfView& fov);
};

} // namespace NorvixGames::Utilities
