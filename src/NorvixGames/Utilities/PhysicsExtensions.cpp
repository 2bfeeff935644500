/*
 * Runs engine overlap queries into fixed storage and filters what they return. CheckSphere uses a
 * buffer of its own and needs just one collider that is not ignored; OverlapFOV works in the
 * caller's span, narrowing a box query down to the view pyramid.
 */
#include "NorvixGames/Utilities/PhysicsExtensions.h"

#include <array>

#include "NorvixGames/Utilities/ArrayExtensions.h"
#include "NorvixGames/Utilities/FieldOfView.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace NorvixGames::Utilities {

using Engine::Collider;

namespace {
// Reused by each CheckSphere call to avoid an allocation. Entries past the count of the latest
// query may be left from earlier ones, so they must not be read.
std::array<Collider*, PhysicsExtensions::SharedBufferSize> sharedBuffer{};
} // namespace

bool PhysicsExtensions::CheckSphere(const Engine::Vector3& position, float radius, int layerMask,
                                    std::span<Collider* const> ignores,
                                    Engine::QueryTriggerInteraction queryTriggerInteraction) {
    int found = Engine::Physics::OverlapSphereNonAlloc(position, radius, sharedBuffer, layerMask,
                                                       queryTriggerInteraction);
    for (int i = 0; i < found; ++i)
        if (!ArrayExtensions::Contains(ignores, sharedBuffer[static_cast<size_t>(i)])) return true;
    return false;
}

int PhysicsExtensions::OverlapFOV(std::span<Collider*> colliders, int layerMask,
                                  Engine::QueryTriggerInteraction triggerInteraction,
                                  const Engine::Vector3& fovPivotPos, const Engine::Quaternion& fovRotation,
                                  const Engine::Vector3& position, const FieldOfView& fov) {
    Engine::Vector3 halfExtents(fov.GetWidth(), fov.GetHeight(), fov.ViewRange);
    auto found = static_cast<size_t>(Engine::Physics::OverlapBoxNonAlloc(position, halfExtents, colliders, fovRotation,
                                                                         layerMask, triggerInteraction));
    // Packs the hits in place. `kept` never passes `i`, so no entry is overwritten before it is
    // read: A, B, C with B out of view become A, C, null, and the result is 2.
    size_t kept = 0;
    for (size_t i = 0; i < found; ++i) {
        Collider* collider = colliders[i];
        // The test uses the transform's position, not the collider's shape: a large collider
        // reaching into the view is dropped when its position lies outside.
        if (fov.IsPositionInView(fovPivotPos, fovRotation, collider->GetTransform()->Position()))
            colliders[kept++] = collider;
    }
    // Clears only what this query wrote and did not keep; entries from `found` on are not touched
    // by this loop.
    for (size_t i = kept; i < found; ++i) colliders[i] = nullptr;
    return static_cast<int>(kept);
}

} // namespace NorvixGames::Utilities
