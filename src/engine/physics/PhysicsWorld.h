#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/RuntimeService.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/IWheelRigWorld.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btConstraintSolver;
class btConvexShape;
class btDiscreteDynamicsWorld;
class btEmptyShape;
class btOverlapFilterCallback;
class btPersistentManifold;
class btTransform;
class btVector3;

namespace Engine {

class Behaviour;
class Collider;
class IPhysicsStepHook;
class Rigidbody;
class SceneObject;
class WheelCollider;
class WheelRig;

// What a shape sweep touched first.
struct SweepResult {
    // Share of the way from the start pose to the end pose.
    float fraction = 1.f;
    // Surface normal at the touch, facing the swept shape.
    Vector3 normal;
    Vector3 point;
};

// The runtime's physics world on Bullet. Colliders and bodies join and leave it as they are
// enabled and disabled; every physics step it moves static, trigger and kinematic shapes to their
// transforms, runs the step hooks (joints, vehicles) and the wheels, simulates, writes dynamic
// bodies back to their transforms, runs the hooks again and delivers contact and trigger notices
// to the behaviours of the objects involved (and of their bodies' objects).
class PhysicsWorld : public RuntimeService, private IWheelRigWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current runtime's world (created on first use).
    static PhysicsWorld& Current();

    void OnFixedStep(float dt) override;
    // Interpolated and extrapolated bodies are placed for the frame right after the physics steps.
    void OnInputUpdate() override;

    // For joints, wheels and controllers built on Bullet. Call Flush() before reading bodies.
    btDiscreteDynamicsWorld& DynamicsWorld() { return *dynamicsWorld; }
    // Puts pending additions, removals and changes of colliders and bodies in place.
    void Flush();
    void SyncTransforms();

    // Hooks are called in the order they were added; adding one twice has no effect.
    void AddStepHook(IPhysicsStepHook* hook);
    void RemoveStepHook(IPhysicsStepHook* hook);

    Vector3 Gravity() const { return gravity; }
    void SetGravity(const Vector3& value);
    bool QueriesHitTriggers() const { return queriesHitTriggers; }
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers = value; }
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    // Layers that collide with `layer`, as a bit mask.
    uint32_t CollisionMask(int layer) const { return collisionMatrix[static_cast<size_t>(layer & 31)]; }

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction query, RaycastHit* hit);
    // The same, blind to the colliders of `ignoreBody` and to `ignoreCollider` (either may be null).
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction query, RaycastHit* hit, const Rigidbody* ignoreBody,
                 const Collider* ignoreCollider);
    // Sweeps a convex shape from one pose to another against the non-trigger colliders on
    // `layerMask`, all but `ignore`; true when it touches one on the way. Touches that the motion
    // moves away from do not count.
    bool SweepConvex(const btConvexShape& shape, const btTransform& from, const btTransform& to, int layerMask,
                     const Collider* ignore, SweepResult& result);
    // A move that takes a convex shape at `pose` out of the non-trigger colliders on `layerMask`
    // it overlaps (all but `ignore`); zero when it overlaps none.
    Vector3 Depenetration(const btConvexShape& shape, const btTransform& pose, int layerMask, const Collider* ignore);
    void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                    QueryTriggerInteraction query, std::vector<RaycastHit>& hits);
    // Overlap tests write up to `limit` colliders to `out` (or all to `all` when given); they
    // return how many they found.
    size_t OverlapSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction query,
                         std::span<Collider*> out, std::vector<Collider*>* all = nullptr);
    size_t OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                      int layerMask, QueryTriggerInteraction query, std::span<Collider*> out,
                      std::vector<Collider*>* all = nullptr);
    // The capsule whose two cap centres are `point0` and `point1`.
    size_t OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius, int layerMask,
                          QueryTriggerInteraction query, std::span<Collider*> out,
                          std::vector<Collider*>* all = nullptr);

private:
    friend class Collider;
    friend class Rigidbody;
    friend class WheelCollider;
    struct ContactRecord;
    struct TouchingPair;
    struct PendingNotice;
    class RayQuery;
    struct RayCandidate {
        const btCollisionObject* object;
        float enter;
    };
    class PairFilter;

    // Components joining and leaving.
    void Register(Collider* c);
    void Unregister(Collider* c);
    void Invalidate(Collider* c);
    void Register(Rigidbody* b);
    void Unregister(Rigidbody* b);
    void Invalidate(Rigidbody* b);
    void Queue(Collider* c);
    void Queue(Rigidbody* b);
    void Register(WheelCollider* w);
    void Unregister(WheelCollider* w);
    void RegroupWheels();
    uint32_t WheelCollisionMask(int layer) const override { return CollisionMask(layer); }
    bool WheelRaycast(const Vector3& origin, const Vector3& direction, float length, int layerMask,
                      const Rigidbody* ignore, RaycastHit& hit) override;
    template <class F> void ForEachHook(F&& call);

    // Placement.
    Rigidbody* FindBody(const SceneObject* object) const;
    void Place(Collider* c);
    void Detach(Collider* c);
    void Rebuild(Rigidbody* b);
    void WakeAround(const btVector3& min, const btVector3& max);
    void WakeAround(const btCollisionObject& object);
    void UpdateBodyFilter(Rigidbody* b, int& group, int& mask) const;

    // Steps.
    void SyncColliders();
    void SyncBodies(bool step, float dt);
    void WriteBack();
    void ProcessContacts();
    void BuildCollision(Collision& out, const Collider* self, const Collider* other, size_t first, size_t last) const;
    void Deliver(const PendingNotice& notice);
    bool LayersCollide(int a, int b) const { return (collisionMatrix[static_cast<size_t>(a & 31)] >> (b & 31)) & 1u; }
    bool Accepts(const Collider* c, int layerMask, bool hitTriggers) const;
    // Whether a sweep or penetration test on `layerMask` runs into the object.
    bool SolidFor(const btCollisionObject* o, int layerMask, const Collider* ignore) const;
    size_t Overlap(const btCollisionShape& shape, const btTransform& pose, int layerMask, QueryTriggerInteraction query,
                   std::span<Collider*> out, std::vector<Collider*>* all);
    bool HitTriggers(QueryTriggerInteraction query) const {
        return query == QueryTriggerInteraction::Collide ||
               (query == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    }
    static bool ChildPairFilter(const btCollisionShape* a, const btCollisionShape* b);
    template <class F> static void ForEachPart(const Rigidbody& b, F&& visit);

    std::unique_ptr<btCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamicsWorld;
    std::unique_ptr<btOverlapFilterCallback> pairFilter;
    std::unique_ptr<btEmptyShape> emptyShape;

    Vector3 gravity{0.f, -9.81f, 0.f};
    bool queriesHitTriggers = true;
    std::array<uint32_t, 32> collisionMatrix;

    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> slots; // by collider slot, for contact points
    std::vector<int> freeSlots;
    std::vector<Collider*> dirtyColliders;
    std::vector<Rigidbody*> dirtyBodies;
    bool bodiesUnsorted = false;
    bool flushing = false;

    std::vector<ContactRecord> contactRecords;
    std::vector<TouchingPair> touching;
    std::vector<TouchingPair> nextTouching;
    // The notices of a step and the receivers of one, kept with their buffers from step to step.
    std::vector<PendingNotice> pendingNotices;
    std::vector<Ref<Behaviour>> noticeTargets;
    std::vector<const btCollisionObject*> candidates;
    mutable std::vector<RayCandidate> rayCandidates;

    std::vector<IPhysicsStepHook*> stepHooks;
    int hookDepth = 0;
    bool hooksHaveGaps = false;

    std::vector<WheelCollider*> wheels;
    std::vector<std::unique_ptr<WheelRig>> wheelRigs;
    bool wheelsDirty = false;
};

} // namespace Engine
