/*
 * Forwards static calls to the current physics world and holds no state of its own. The world is
 * looked up on each call, so settings such as gravity and ignored layers belong to whichever world
 * is current then. The overloads differ in how results travel: a bool, a filled hit, a returned
 * vector or a caller's buffer.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

// The null hit pointer tells the world that only the yes or no is wanted.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction query) {
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, query, nullptr);
}

// The return value says whether there was a hit; check it before reading hitInfo.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction query) {
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, query, &hitInfo);
}

// Unpacks the ray and goes through the origin and direction overload, so both forms give the same
// answer.
bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction query) {
    return Raycast(ray.Origin(), ray.Direction(), maxDistance, layerMask, query);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction query) {
    return Raycast(ray.Origin(), ray.Direction(), hitInfo, maxDistance, layerMask, query);
}

// Hits are gathered in a fresh vector per call, which comes back empty when nothing is struck.
std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction query) {
    std::vector<RaycastHit> hits;
    PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, layerMask, query, hits);
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction query) {
    return RaycastAll(ray.Origin(), ray.Direction(), maxDistance, layerMask, query);
}

// Passes an empty span and a vector to collect into, so the result is not bound by a buffer size.
// The box and capsule forms below do the same.
std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction query) {
    std::vector<Collider*> found;
    PhysicsWorld::Current().OverlapSphere(position, radius, layerMask, query, {}, &found);
    return found;
}

// Passes no vector, so the colliders go into the caller's span. A return equal to the span's size
// may mean that more were touching.
int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction query) {
    return static_cast<int>(PhysicsWorld::Current().OverlapSphere(position, radius, layerMask, query, results));
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction query) {
    std::vector<Collider*> found;
    PhysicsWorld::Current().OverlapBox(center, halfExtents, orientation, layerMask, query, {}, &found);
    return found;
}

// The buffer comes before the orientation here, unlike in OverlapBox, so that the orientation can
// keep its default.
int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                const Quaternion& orientation, int layerMask, QueryTriggerInteraction query) {
    return static_cast<int>(
        PhysicsWorld::Current().OverlapBox(center, halfExtents, orientation, layerMask, query, results));
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               int layerMask, QueryTriggerInteraction query) {
    std::vector<Collider*> found;
    PhysicsWorld::Current().OverlapCapsule(point0, point1, radius, layerMask, query, {}, &found);
    return found;
}

// One slot is enough to learn whether anything touches, and the collider put there is dropped. The
// default mask also differs from OverlapSphere's: it is ~(1 << 2), so colliders on layer 2 do not
// count unless the caller passes another mask.
bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction query) {
    Collider* first = nullptr;
    return PhysicsWorld::Current().OverlapSphere(position, radius, layerMask, query, std::span<Collider*>(&first, 1)) > 0;
}

// Changes the current world's setting for the pair; passing false for ignore lets the two layers
// collide again.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Current().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Current().GetIgnoreLayerCollision(layer1, layer2);
}

Vector3 Physics::Gravity() { return PhysicsWorld::Current().Gravity(); }

void Physics::SetGravity(const Vector3& value) { PhysicsWorld::Current().SetGravity(value); }

bool Physics::QueriesHitTriggers() { return PhysicsWorld::Current().QueriesHitTriggers(); }

// Affects queries made with UseGlobal; Ignore and Collide state their own choice.
void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Current().SetQueriesHitTriggers(value); }

// Call this after moving such a collider's transform when a query in the same frame must see the
// new place.
void Physics::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

} // namespace Engine
