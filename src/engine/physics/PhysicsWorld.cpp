#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/IPhysicsStepHook.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelRig.h"

namespace Engine {

using namespace BulletConvert;

namespace {

// Tags on Bullet objects and shapes made here, so that others in the same world are left alone.
constexpr int ColliderObjectTag = 0x5C01;
constexpr int BodyObjectTag = 0x5C02;
constexpr int ShapeTag = 0x5C03;
// Marks a contact point whose indices were replaced by collider slots.
constexpr int SlotMarker = -0x5C04;
// Rays longer than this are cut (Bullet needs a finite end point).
constexpr float RayLengthLimit = 1.0e5f;

Collider* ColliderOfShape(const btCollisionShape* shape) {
    return shape && shape->getUserIndex2() == ShapeTag ? static_cast<Collider*>(shape->getUserPointer()) : nullptr;
}

Collider* ColliderOfObject(const btCollisionObject* object) {
    return object->getUserIndex() == ColliderObjectTag ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

Rigidbody* BodyOfObject(const btCollisionObject* object) {
    return object->getUserIndex() == BodyObjectTag ? static_cast<Rigidbody*>(object->getUserPointer()) : nullptr;
}

// The collider slot of the innermost collider shape a contact was found on (a compound's child,
// a mesh behind its triangle).
int SlotOf(const btCollisionObjectWrapper* wrapper) {
    for (; wrapper; wrapper = wrapper->m_parent) {
        const btCollisionShape* shape = wrapper->getCollisionShape();
        if (shape->getUserIndex2() == ShapeTag) return shape->getUserIndex();
    }
    return -1;
}

bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int,
                    const btCollisionObjectWrapper* wrapper1, int, int) {
    int slot0 = SlotOf(wrapper0), slot1 = SlotOf(wrapper1);
    if (slot0 < 0 || slot1 < 0) return false;
    point.m_index0 = slot0;
    point.m_index1 = slot1;
    point.m_partId0 = point.m_partId1 = SlotMarker;
    return false;
}

uint64_t PairKey(int a, int b) {
    auto lo = static_cast<uint32_t>(std::min(a, b)), hi = static_cast<uint32_t>(std::max(a, b));
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

uint64_t AncestryOf(const SceneObject* object) {
    uint64_t h = 0;
    for (const SceneObject* p = object->Parent(); p; p = p->Parent())
        h = h * 0x9E3779B97F4A7C15ull + reinterpret_cast<uintptr_t>(p);
    return h;
}

Vector3 AbsScale(const Transform* t) {
    Vector3 s = t->LossyScale();
    return {Mathf::Abs(s.x), Mathf::Abs(s.y), Mathf::Abs(s.z)};
}

bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i]) return false;
    return true;
}

bool SameVector(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

bool SameRotation(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Pose of a collider's shape in the frame of the body's object (rigid part only): walks the
// local poses up to the body so that it stays exact while the body moves.
void PoseInBody(const Collider* c, const SceneObject* bodyObject, Vector3& position, Quaternion& rotation) {
    Vector3 p = c->Center();
    Quaternion q = Quaternion::Identity();
    const SceneObject* o = c->GetSceneObject();
    for (; o && o != bodyObject; o = o->Parent()) {
        const Transform* t = o->GetTransform();
        p = t->LocalPosition() + t->LocalRotation() * Vector3::Scale(t->LocalScale(), p);
        q = t->LocalRotation() * q;
    }
    position = Vector3::Scale(bodyObject->GetTransform()->LossyScale(), p);
    rotation = q.Normalized();
}

btTransform WorldPoseOf(const Collider* c) {
    const Transform* t = c->GetTransform();
    return ToBt(t->TransformPoint(c->Center()), t->Rotation());
}

class CandidateCollector : public btBroadphaseAabbCallback {
public:
    explicit CandidateCollector(std::vector<const btCollisionObject*>& out) : out(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        out.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

private:
    std::vector<const btCollisionObject*>& out;
};

class TouchTest : public btCollisionWorld::ContactResultCallback {
public:
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() <= 0.f) touching = true;
        return 0.f;
    }
};

class BodyWaker : public btBroadphaseAabbCallback {
public:
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (BodyOfObject(o)) o->activate(true);
        return true;
    }
};

} // namespace

// Visits the collider shapes of a body with their poses relative to the body: the children of
// its compound, or its one shape when it needs no compound.
template <class F>
void PhysicsWorld::ForEachPart(const Rigidbody& b, F&& visit) {
    const btCollisionShape* shape = b.body->getCollisionShape();
    if (shape == b.compound.get()) {
        const btCompoundShape& compound = *b.compound;
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            if (Collider* c = ColliderOfShape(compound.getChildShape(i)))
                visit(c, *compound.getChildShape(i), compound.getChildTransform(i));
    } else if (Collider* c = ColliderOfShape(shape)) {
        visit(c, *shape, btTransform::getIdentity());
    }
}

template <class F>
void PhysicsWorld::ForEachHook(F&& call) {
    ++hookDepth;
    for (size_t i = 0; i < stepHooks.size(); ++i) {
        IPhysicsStepHook* hook = stepHooks[i];
        if (!hook) continue;
        try {
            call(*hook);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    if (--hookDepth == 0 && hooksHaveGaps) {
        std::erase(stepHooks, nullptr);
        hooksHaveGaps = false;
    }
}

// ---- records -------------------------------------------------------------------------------

struct PhysicsWorld::ContactRecord {
    uint64_t key;
    int slot0, slot1;
    const btPersistentManifold* manifold;
};

struct PhysicsWorld::TouchingPair {
    uint64_t key;
    bool trigger;
};

struct PhysicsWorld::PendingNotice {
    enum Kind { CollisionExit, TriggerExit, CollisionEnter, TriggerEnter } kind;
    Ref<Collider> a, b;
    Collision forA, forB;
};

// Whether a pair of broadphase proxies is worth a narrow-phase test: layers must collide, parts
// of one body never touch each other, triggers need a body on one side and plain contacts a
// dynamic body on one side.
class PhysicsWorld::PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        Role r0 = RoleOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        Role r1 = RoleOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!r0.known || !r1.known) return true;
        if (r0.body && r0.body == r1.body) return false;
        if (r0.trigger || r1.trigger) return r0.body || r1.body;
        return r0.dynamic || r1.dynamic;
    }

private:
    struct Role {
        bool known = false, trigger = false, dynamic = false;
        const Rigidbody* body = nullptr;
    };
    static Role RoleOf(const btCollisionObject* o) {
        Role r;
        if (auto* c = ColliderOfObject(o)) {
            r.known = true;
            r.trigger = c->isTrigger;
            r.body = c->body;
        } else if (auto* b = BodyOfObject(o)) {
            r.known = true;
            r.body = b;
            r.dynamic = !b->isKinematic;
        }
        return r;
    }
};

// Ray query over the world's colliders. The broadphase gives the boxes the ray crosses; they are
// tested nearest box first, so a closest-hit query stops once no box can beat the best hit.
// Boxes, spheres and capsules are tested exactly here; other shapes go to Bullet. A ray that
// starts inside a convex shape does not hit it; mesh triangles are hit from the front only.
class PhysicsWorld::RayQuery : public btBroadphaseRayCallback {
public:
    struct Found {
        Collider* collider;
        float distance;
        btVector3 normal;
    };

    RayQuery(const PhysicsWorld& world, const Vector3& origin, const Vector3& direction, float length, int layerMask,
             bool hitTriggers, bool all, const Rigidbody* ignoreBody = nullptr, const Collider* ignoreCollider = nullptr)
        : best{nullptr, length, btVector3(0, 0, 0)}, world(world), origin(ToBt(origin)), direction(ToBt(direction)),
          length(length), mask(layerMask), hitTriggers(hitTriggers), all(all), ignoreBody(ignoreBody),
          ignoreCollider(ignoreCollider) {
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = this->direction[i] == 0.f ? btScalar(BT_LARGE_FLOAT) : 1.f / this->direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.f;
        }
        m_lambda_max = length;
        world.rayCandidates.clear();
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (Collider* c = ColliderOfObject(o)) {
            if (Ignored(c) || !world.Accepts(c, mask, hitTriggers)) return true;
        } else if (Rigidbody* b = BodyOfObject(o); !b || b == ignoreBody) {
            return true;
        }
        float enter;
        if (EntryDistance(proxy->m_aabbMin, proxy->m_aabbMax, enter)) world.rayCandidates.push_back({o, enter});
        return true;
    }

    void Run(btBroadphaseInterface& broadphase) {
        broadphase.rayTest(origin, origin + direction * length, *this);
        auto& list = world.rayCandidates;
        std::sort(list.begin(), list.end(), [](const Candidate& x, const Candidate& y) { return x.enter < y.enter; });
        for (const Candidate& candidate : list) {
            if (!all && candidate.enter > best.distance) break;
            const btCollisionObject* o = candidate.object;
            if (Collider* c = ColliderOfObject(o)) {
                Test(c, o, *c->shape, o->getWorldTransform());
                continue;
            }
            ForEachPart(*BodyOfObject(o), [&](Collider* c, const btCollisionShape& shape, const btTransform& local) {
                if (!Ignored(c) && world.Accepts(c, mask, hitTriggers)) Test(c, o, shape, o->getWorldTransform() * local);
            });
        }
    }

    RaycastHit MakeHit(const Found& f) const {
        RaycastHit hit;
        hit.point = FromBt(origin + direction * f.distance);
        hit.normal = FromBt(f.normal.fuzzyZero() ? f.normal : f.normal.normalized());
        hit.distance = f.distance;
        hit.collider = f.collider;
        Rigidbody* body = f.collider->body;
        hit.rigidbody = body;
        hit.transform = body ? body->GetTransform() : f.collider->GetTransform();
        return hit;
    }

    Found best;
    std::vector<Found> found;

private:
    using Candidate = RayCandidate;

    bool Ignored(const Collider* c) const { return c == ignoreCollider || (ignoreBody && c->body == ignoreBody); }

    bool EntryDistance(const btVector3& mn, const btVector3& mx, float& enter) const {
        float near = 0.f, far = length;
        for (int i = 0; i < 3; ++i) {
            float t1 = (mn[i] - origin[i]) * m_rayDirectionInverse[i];
            float t2 = (mx[i] - origin[i]) * m_rayDirectionInverse[i];
            if (t1 > t2) std::swap(t1, t2);
            near = std::max(near, t1);
            far = std::min(far, t2);
        }
        enter = near;
        return near <= far;
    }

    void Test(Collider* c, const btCollisionObject* o, const btCollisionShape& shape, const btTransform& pose) {
        float limit = all ? length : best.distance;
        btVector3 o3 = pose.invXform(origin);
        btVector3 d3 = pose.getBasis().transpose() * direction;
        float distance = 0.f;
        btVector3 normal;
        bool hit = false;
        switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            hit = RayBox(o3, d3, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), limit, distance, normal);
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            hit = RaySphere(o3, d3, btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius(), limit,
                            distance, normal);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            hit = RayCapsule(o3, d3, capsule.getRadius(), capsule.getHalfHeight(), capsule.getUpAxis(), limit, distance,
                             normal);
            break;
        }
        default: {
            hit = RayOther(o, shape, pose, limit, distance, normal);
            if (hit) {
                Record(c, distance, normal);
                return;
            }
            break;
        }
        }
        if (hit) Record(c, distance, pose.getBasis() * normal);
    }

    void Record(Collider* c, float distance, const btVector3& normal) {
        if (all) found.push_back({c, distance, normal});
        else if (distance <= best.distance) best = {c, distance, normal};
    }

    static bool RayBox(const btVector3& o, const btVector3& d, const btVector3& half, float limit, float& distance,
                       btVector3& normal) {
        float near = -BT_LARGE_FLOAT, far = BT_LARGE_FLOAT;
        int axis = -1;
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(d[i]) < 1e-12f) {
                if (o[i] < -half[i] || o[i] > half[i]) return false;
                continue;
            }
            float inv = 1.f / d[i];
            float t1 = (-half[i] - o[i]) * inv, t2 = (half[i] - o[i]) * inv;
            if (t1 > t2) std::swap(t1, t2);
            if (t1 > near) {
                near = t1;
                axis = i;
            }
            far = std::min(far, t2);
            if (near > far) return false;
        }
        if (axis < 0 || near < 0.f || near > limit) return false;
        distance = near;
        normal.setZero();
        normal[axis] = d[axis] > 0.f ? -1.f : 1.f;
        return true;
    }

    static bool RaySphere(const btVector3& o, const btVector3& d, const btVector3& centre, float r, float limit,
                          float& distance, btVector3& normal) {
        btVector3 m = o - centre;
        float c = m.length2() - r * r;
        if (c < 0.f) return false;
        float b = m.dot(d);
        float disc = b * b - c;
        if (b > 0.f || disc < 0.f) return false;
        float t = -b - std::sqrt(disc);
        if (t < 0.f || t > limit) return false;
        distance = t;
        normal = r > 0.f ? (m + d * t) / r : -d;
        return true;
    }

    static bool RayCapsule(const btVector3& o, const btVector3& d, float r, float h, int axis, float limit,
                           float& distance, btVector3& normal) {
        // Starting inside: no hit.
        btVector3 nearest(0, 0, 0);
        nearest[axis] = std::clamp(o[axis], -h, h);
        if ((o - nearest).length2() < r * r) return false;
        bool hit = false;
        btVector3 op = o, dp = d;
        op[axis] = 0.f;
        dp[axis] = 0.f;
        float a = dp.length2();
        if (a > 1e-12f) {
            float b = op.dot(dp), c = op.length2() - r * r;
            float disc = b * b - a * c;
            if (disc >= 0.f) {
                float t = (-b - std::sqrt(disc)) / a;
                float along = o[axis] + d[axis] * t;
                if (t >= 0.f && t <= limit && along >= -h && along <= h) {
                    distance = t;
                    normal = (op + dp * t) / r;
                    hit = true;
                    limit = t;
                }
            }
        }
        for (float end : {-h, h}) {
            btVector3 centre(0, 0, 0);
            centre[axis] = end;
            float t;
            btVector3 n;
            if (RaySphere(o, d, centre, r, limit, t, n)) {
                distance = t;
                normal = n;
                limit = t;
                hit = true;
            }
        }
        return hit;
    }

    // Anything else (meshes) through Bullet's own ray test.
    bool RayOther(const btCollisionObject* o, const btCollisionShape& shape, const btTransform& pose, float limit,
                  float& distance, btVector3& normal) const {
        struct Closest : btCollisionWorld::RayResultCallback {
            btVector3 normal{0, 0, 0};
            btMatrix3x3 basis;
            btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
                m_closestHitFraction = r.m_hitFraction;
                m_collisionObject = r.m_collisionObject;
                normal = normalInWorldSpace ? r.m_hitNormalLocal : basis * r.m_hitNormalLocal;
                return r.m_hitFraction;
            }
        } result;
        result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        result.basis = pose.getBasis();
        btTransform from(btQuaternion::getIdentity(), origin), to(btQuaternion::getIdentity(), origin + direction * limit);
        btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(o), &shape, pose, result);
        if (!result.hasHit()) return false;
        distance = result.m_closestHitFraction * limit;
        normal = result.normal;
        return true;
    }

    const PhysicsWorld& world;
    btVector3 origin, direction;
    float length;
    int mask;
    bool hitTriggers;
    bool all;
    const Rigidbody* ignoreBody;
    const Collider* ignoreCollider;
};

// ---- the world -----------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamicsWorld(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                              configuration.get())),
      pairFilter(std::make_unique<PairFilter>()), emptyShape(std::make_unique<btEmptyShape>()) {
    collisionMatrix.fill(0xFFFFFFFFu);
    dynamicsWorld->setGravity(ToBt(gravity));
    // Only moving objects need their boxes refreshed every step; static ones are updated when synced.
    dynamicsWorld->setForceUpdateAllAabbs(false);
    dynamicsWorld->getPairCache()->setOverlapFilterCallback(pairFilter.get());
    gContactAddedCallback = &OnContactAdded;
    gCompoundChildShapePairCallback = &ChildPairFilter;
    gCompoundCompoundChildShapePairCallback = &ChildPairFilter;
}

PhysicsWorld::~PhysicsWorld() {
    ForEachHook([](IPhysicsStepHook& h) { h.OnWorldGone(); });
    stepHooks.clear();
    wheelRigs.clear();
    for (auto* w : wheels) {
        w->world = nullptr;
        w->rig = nullptr;
    }
    wheels.clear();
    for (auto* c : colliders) {
        if (c->placement == Collider::Placement::Own) dynamicsWorld->removeCollisionObject(c->object.get());
        c->placement = Collider::Placement::None;
        c->world = nullptr;
        c->body = nullptr;
    }
    for (auto* b : bodies) {
        if (b->inDynamicsWorld) dynamicsWorld->removeRigidBody(b->body.get());
        b->inDynamicsWorld = false;
        b->members.clear();
        b->world = nullptr;
    }
    if (gContactAddedCallback == &OnContactAdded) gContactAddedCallback = nullptr;
    if (gCompoundChildShapePairCallback == &ChildPairFilter) gCompoundChildShapePairCallback = nullptr;
    if (gCompoundCompoundChildShapePairCallback == &ChildPairFilter) gCompoundCompoundChildShapePairCallback = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() { return Runtime::Current().GetService<PhysicsWorld>(); }

bool PhysicsWorld::ChildPairFilter(const btCollisionShape* a, const btCollisionShape* b) {
    Collider* ca = ColliderOfShape(a);
    Collider* cb = ColliderOfShape(b);
    if (!ca || !cb || !ca->world) return true;
    return ca->world->LayersCollide(ca->layer, cb->layer);
}

void PhysicsWorld::SetGravity(const Vector3& value) {
    gravity = value;
    dynamicsWorld->setGravity(ToBt(value));
    // Bullet skips sleeping bodies here; set every one that uses gravity.
    for (auto* b : bodies)
        if (b->useGravity) b->body->setGravity(ToBt(value));
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31)
        throw std::invalid_argument("Layer numbers must be between 0 and 31.");
    uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    auto& row1 = collisionMatrix[static_cast<size_t>(layer1)];
    auto& row2 = collisionMatrix[static_cast<size_t>(layer2)];
    uint32_t before1 = row1, before2 = row2;
    if (ignore) {
        row1 &= ~bit2;
        row2 &= ~bit1;
    } else {
        row1 |= bit2;
        row2 |= bit1;
    }
    if (row1 == before1 && row2 == before2) return;
    // Bullet keeps existing pairs; put everything back so the new filter applies.
    for (auto* c : colliders) Invalidate(c);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31)
        throw std::invalid_argument("Layer numbers must be between 0 and 31.");
    return !LayersCollide(layer1, layer2);
}

bool PhysicsWorld::Accepts(const Collider* c, int layerMask, bool hitTriggers) const {
    if (c->world != this) return false;
    if (c->isTrigger && !hitTriggers) return false;
    return (static_cast<uint32_t>(layerMask) >> (c->GetSceneObject()->Layer() & 31)) & 1u;
}

// ---- joining and leaving -------------------------------------------------------------------

void PhysicsWorld::Register(Collider* c) {
    c->world = this;
    if (!freeSlots.empty()) {
        c->slot = freeSlots.back();
        freeSlots.pop_back();
        slots[static_cast<size_t>(c->slot)] = c;
    } else {
        c->slot = static_cast<int>(slots.size());
        slots.push_back(c);
    }
    c->registryIndex = static_cast<int>(colliders.size());
    colliders.push_back(c);
    Queue(c);
}

void PhysicsWorld::Unregister(Collider* c) {
    if (c->world != this) return;
    Detach(c);
    if (c->queued) std::erase(dirtyColliders, c);
    c->queued = false;
    // Contacts of a leaving collider end without notices.
    std::erase_if(touching, [slot = static_cast<uint32_t>(c->slot)](const TouchingPair& p) {
        return static_cast<uint32_t>(p.key >> 32) == slot || static_cast<uint32_t>(p.key) == slot;
    });
    slots[static_cast<size_t>(c->slot)] = nullptr;
    freeSlots.push_back(c->slot);
    if (c->shape) c->shape->setUserIndex(-1);
    c->slot = -1;
    auto index = static_cast<size_t>(c->registryIndex);
    colliders[index] = colliders.back();
    colliders[index]->registryIndex = static_cast<int>(index);
    colliders.pop_back();
    c->registryIndex = -1;
    c->world = nullptr;
}

void PhysicsWorld::Invalidate(Collider* c) {
    if (c->world != this) return;
    Detach(c);
    Queue(c);
}

void PhysicsWorld::Queue(Collider* c) {
    if (c->queued) return;
    c->queued = true;
    dirtyColliders.push_back(c);
}

void PhysicsWorld::Register(Rigidbody* b) {
    b->world = this;
    if (!b->body) {
        b->compound = std::make_unique<btCompoundShape>();
        btRigidBody::btRigidBodyConstructionInfo info(b->mass, nullptr, emptyShape.get(), btVector3(1, 1, 1));
        b->body = std::make_unique<btRigidBody>(info);
        b->body->setUserPointer(b);
        b->body->setUserIndex(BodyObjectTag);
        b->body->setSleepingThresholds(0.1f, 0.1f);
    }
    b->body->setLinearVelocity(ToBt(b->velocity));
    b->body->setAngularVelocity(ToBt(b->angularVelocity));
    b->registryIndex = static_cast<int>(bodies.size());
    bodies.push_back(b);
    bodiesUnsorted = true;
    // Colliders below may now belong to this body.
    for (auto* c : b->GetComponentsInChildren<Collider>())
        if (c->world == this) Invalidate(c);
    Queue(b);
    wheelsDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody* b) {
    if (b->world != this) return;
    ForEachHook([b](IPhysicsStepHook& h) { h.OnBodyLeaving(*b); });
    for (auto& rig : wheelRigs)
        if (rig && rig->Body() == b) {
            rig->Detach();
            rig.reset();
            wheelsDirty = true;
        }
    std::erase(wheelRigs, nullptr);
    for (auto* m : std::vector<Collider*>(b->members)) Invalidate(m);
    while (b->compound->getNumChildShapes() > 0) b->compound->removeChildShapeByIndex(b->compound->getNumChildShapes() - 1);
    for (auto* c : b->GetComponentsInChildren<Collider>(true))
        if (c->world == this && c->body == b) Invalidate(c);
    if (b->inDynamicsWorld) {
        WakeAround(*b->body);
        dynamicsWorld->removeRigidBody(b->body.get());
        b->inDynamicsWorld = false;
    }
    b->body->setLinearVelocity(btVector3(0, 0, 0));
    b->body->setAngularVelocity(btVector3(0, 0, 0));
    b->velocity = b->angularVelocity = Vector3::Zero();
    b->body->clearForces();
    b->hasMovePosition = b->hasMoveRotation = b->writeMove = false;
    b->angularAcceleration = Vector3::Zero();
    if (b->queued) std::erase(dirtyBodies, b);
    b->queued = false;
    auto index = static_cast<size_t>(b->registryIndex);
    bodies.erase(bodies.begin() + static_cast<std::ptrdiff_t>(index));
    for (size_t i = index; i < bodies.size(); ++i) bodies[i]->registryIndex = static_cast<int>(i);
    b->registryIndex = -1;
    b->world = nullptr;
}

void PhysicsWorld::Invalidate(Rigidbody* b) {
    if (b->world == this) Queue(b);
}

void PhysicsWorld::Queue(Rigidbody* b) {
    if (b->queued) return;
    b->queued = true;
    dirtyBodies.push_back(b);
}

// ---- placement -----------------------------------------------------------------------------

Rigidbody* PhysicsWorld::FindBody(const SceneObject* object) const {
    for (const SceneObject* o = object; o; o = o->Parent())
        for (auto& component : o->Components())
            if (auto* b = dynamic_cast<Rigidbody*>(component.get()); b && b->world == this) return b;
    return nullptr;
}

void PhysicsWorld::WakeAround(const btVector3& min, const btVector3& max) {
    BodyWaker waker;
    btVector3 pad(0.05f, 0.05f, 0.05f);
    broadphase->aabbTest(min - pad, max + pad, waker);
}

void PhysicsWorld::WakeAround(const btCollisionObject& object) {
    if (!object.getBroadphaseHandle()) return;
    WakeAround(object.getBroadphaseHandle()->m_aabbMin, object.getBroadphaseHandle()->m_aabbMax);
}

void PhysicsWorld::Detach(Collider* c) {
    switch (c->placement) {
    case Collider::Placement::Own:
        WakeAround(*c->object);
        dynamicsWorld->removeCollisionObject(c->object.get());
        break;
    case Collider::Placement::Compound: {
        Rigidbody* b = c->body;
        btCompoundShape& compound = *b->compound;
        for (int i = compound.getNumChildShapes() - 1; i >= 0; --i)
            if (compound.getChildShape(i) == c->shape.get()) compound.removeChildShapeByIndex(i);
        std::erase(b->members, c);
        if (b->body->getCollisionShape() == c->shape.get()) b->body->setCollisionShape(emptyShape.get());
        if (b->inDynamicsWorld) WakeAround(*b->body);
        Queue(b);
        break;
    }
    case Collider::Placement::None: break;
    }
    c->placement = Collider::Placement::None;
    c->body = nullptr;
}

void PhysicsWorld::Place(Collider* c) {
    c->queued = false;
    if (c->world != this) return;
    if (c->placement != Collider::Placement::None) Detach(c);
    SceneObject* object = c->GetSceneObject();
    Transform* t = object->GetTransform();
    c->layer = object->Layer();
    c->ancestry = AncestryOf(object);
    Rigidbody* target = FindBody(object);
    Vector3 scale = AbsScale(t);
    if (c->shapeDirty || !c->shape || !SameVector(scale, c->shapeScale)) {
        c->shape.reset();
        c->shape = c->CreateShape(scale);
        c->shapeScale = scale;
        c->shapeDirty = false;
        if (c->shape) {
            c->shape->setUserPointer(c);
            c->shape->setUserIndex2(ShapeTag);
        }
    }
    if (!c->shape) return;
    c->shape->setUserIndex(c->slot);
    c->body = target;
    if (target && !c->isTrigger) {
        target->members.push_back(c);
        c->placement = Collider::Placement::Compound;
        Queue(target);
        return;
    }
    if (!c->object) {
        c->object = std::make_unique<btCollisionObject>();
        c->object->setUserPointer(c);
        c->object->setUserIndex(ColliderObjectTag);
    }
    btCollisionObject& o = *c->object;
    o.setCollisionShape(c->shape.get());
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    flags |= target ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    o.setCollisionFlags(flags);
    // A trigger riding on a body is tested every step; static shapes wait for moving ones.
    o.forceActivationState(target ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    c->pose = t->LocalToWorldMatrix();
    o.setWorldTransform(WorldPoseOf(c));
    o.setInterpolationWorldTransform(o.getWorldTransform());
    dynamicsWorld->addCollisionObject(&o, static_cast<int>(1u << (c->layer & 31)),
                                      static_cast<int>(CollisionMask(c->layer)));
    c->placement = Collider::Placement::Own;
    WakeAround(o);
}

void PhysicsWorld::UpdateBodyFilter(Rigidbody* b, int& group, int& mask) const {
    uint32_t g = 0, m = 0;
    for (auto* c : b->members) {
        g |= 1u << (c->layer & 31);
        m |= CollisionMask(c->layer);
    }
    group = static_cast<int>(g);
    mask = static_cast<int>(m);
}

void PhysicsWorld::Rebuild(Rigidbody* b) {
    b->queued = false;
    if (b->world != this) return;
    btRigidBody& body = *b->body;
    btCompoundShape& compound = *b->compound;
    SceneObject* object = b->GetSceneObject();
    Transform* t = object->GetTransform();
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);

    int depth = 0;
    for (const SceneObject* p = object->Parent(); p; p = p->Parent()) ++depth;
    if (depth != b->depth) bodiesUnsorted = true;
    b->depth = depth;

    // Mass is shared by volume; the centre of mass is the volume-weighted centre of the shapes.
    float totalVolume = 0.f;
    Vector3 weighted;
    for (auto* c : b->members) {
        PoseInBody(c, object, c->childPosition, c->childRotation);
        float v = c->Volume(c->shapeScale);
        totalVolume += v;
        weighted += c->childPosition * v;
    }
    bool byCount = totalVolume <= 0.f;
    if (b->members.empty()) b->autoCenterOfMass = Vector3::Zero();
    else if (byCount) {
        Vector3 sum;
        for (auto* c : b->members) sum += c->childPosition;
        b->autoCenterOfMass = sum / static_cast<float>(b->members.size());
    } else {
        b->autoCenterOfMass = weighted / totalVolume;
    }
    Vector3 com = b->CurrentCenterOfMass();
    Vector3 inertia;
    for (auto* c : b->members) {
        btTransform local(ToBt(c->childRotation), ToBt(c->childPosition - com));
        compound.addChildShape(local, c->shape.get());
        float share = byCount ? 1.f / static_cast<float>(b->members.size()) : c->Volume(c->shapeScale) / totalVolume;
        btVector3 own(0, 0, 0);
        if (c->shape->isConcave()) {
            btVector3 mn, mx;
            c->shape->getAabb(btTransform::getIdentity(), mn, mx);
            btVector3 e = mx - mn;
            own = btVector3(e.y() * e.y() + e.z() * e.z(), e.x() * e.x() + e.z() * e.z(), e.x() * e.x() + e.y() * e.y()) *
                  (share / 12.f);
        } else {
            c->shape->calculateLocalInertia(share, own);
        }
        btMatrix3x3 r(ToBt(c->childRotation));
        btVector3 d = local.getOrigin();
        for (int k = 0; k < 3; ++k) {
            float value = 0.f;
            for (int j = 0; j < 3; ++j) value += r[k][j] * r[k][j] * own[j];
            value += share * (d.length2() - d[k] * d[k]);
            inertia[k] += value;
        }
    }
    if (b->members.empty()) inertia = Vector3::One();
    b->unitInertia = inertia;

    // A lone shape centred on the body needs no compound.
    bool direct = b->members.size() == 1 && b->members[0]->GetSceneObject() == object &&
                  SameVector(b->members[0]->childPosition, com);
    if (direct) compound.removeChildShapeByIndex(0);
    btCollisionShape* shape = b->members.empty() ? emptyShape.get() : direct ? b->members[0]->shape.get() : &compound;
    body.setCollisionShape(shape);
    if (b->isKinematic) body.setMassProps(0.f, btVector3(0, 0, 0));
    else body.setMassProps(b->mass, ToBt(inertia * b->mass));
    // Zero mass marks a Bullet body static; a kinematic one must stay kinematic.
    int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (b->isKinematic) flags = (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
    else flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    int bodyFlags = body.getFlags();
    body.setFlags(b->useGravity ? bodyFlags & ~BT_DISABLE_WORLD_GRAVITY : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    auto frozen = [b](RigidbodyConstraints flag) { return HasFlag(b->constraints, flag) ? 0.f : 1.f; };
    body.setLinearFactor(btVector3(frozen(RigidbodyConstraints::FreezePositionX),
                                   frozen(RigidbodyConstraints::FreezePositionY),
                                   frozen(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(frozen(RigidbodyConstraints::FreezeRotationX),
                                    frozen(RigidbodyConstraints::FreezeRotationY),
                                    frozen(RigidbodyConstraints::FreezeRotationZ)));

    Vector3 position = t->Position();
    Quaternion rotation = t->Rotation();
    body.setWorldTransform(ToBt(position + rotation * com, rotation));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    body.updateInertiaTensor();
    b->writtenPosition = b->previousPosition = b->currentPosition = position;
    b->writtenRotation = b->previousRotation = b->currentRotation = rotation;

    int group, mask;
    UpdateBodyFilter(b, group, mask);
    if (b->inDynamicsWorld) dynamicsWorld->removeRigidBody(&body);
    dynamicsWorld->addRigidBody(&body, group, mask);
    b->inDynamicsWorld = true;
    if (!b->useGravity) body.setGravity(btVector3(0, 0, 0));
    if (b->isKinematic) {
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    WakeAround(body);
    ForEachHook([b](IPhysicsStepHook& h) { h.OnBodyRebuilt(*b); });
}

void PhysicsWorld::Flush() {
    if (flushing) return;
    if (dirtyColliders.empty() && dirtyBodies.empty() && !bodiesUnsorted) return;
    flushing = true;
    // Placing colliders queues their bodies; rebuilding bodies queues nothing new.
    for (size_t i = 0; i < dirtyColliders.size(); ++i) Place(dirtyColliders[i]);
    dirtyColliders.clear();
    for (size_t i = 0; i < dirtyBodies.size(); ++i) Rebuild(dirtyBodies[i]);
    dirtyBodies.clear();
    if (bodiesUnsorted) {
        // Parents are written back before their children.
        std::stable_sort(bodies.begin(), bodies.end(), [](const Rigidbody* x, const Rigidbody* y) { return x->depth < y->depth; });
        for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->registryIndex = static_cast<int>(i);
        bodiesUnsorted = false;
    }
    flushing = false;
}

// ---- the step ------------------------------------------------------------------------------

void PhysicsWorld::SyncColliders() {
    for (size_t i = 0; i < colliders.size(); ++i) {
        Collider* c = colliders[i];
        if (c->queued) continue;
        SceneObject* object = c->GetSceneObject();
        if (object->Layer() != c->layer || AncestryOf(object) != c->ancestry) {
            Invalidate(c);
            continue;
        }
        Transform* t = object->GetTransform();
        if (c->placement == Collider::Placement::Own) {
            const Matrix4x4& m = t->LocalToWorldMatrix();
            if (SameMatrix(m, c->pose)) continue;
            if (!SameVector(AbsScale(t), c->shapeScale)) {
                Invalidate(c);
                continue;
            }
            c->pose = m;
            c->object->setWorldTransform(WorldPoseOf(c));
            dynamicsWorld->updateSingleAabb(c->object.get());
        } else if (c->placement == Collider::Placement::Compound) {
            Rigidbody* b = c->body;
            if (b->queued) continue;
            if (!SameVector(AbsScale(t), c->shapeScale)) {
                Invalidate(c);
                continue;
            }
            SceneObject* bodyObject = b->GetSceneObject();
            // On the body's own object the pose only changes with the scale, handled above.
            if (object == bodyObject) continue;
            Vector3 position;
            Quaternion rotation;
            PoseInBody(c, bodyObject, position, rotation);
            if (SameVector(position, c->childPosition) && SameRotation(rotation, c->childRotation)) continue;
            c->childPosition = position;
            c->childRotation = rotation;
            btCompoundShape& compound = *b->compound;
            for (int k = 0; k < compound.getNumChildShapes(); ++k)
                if (compound.getChildShape(k) == c->shape.get()) {
                    compound.updateChildTransform(
                        k, btTransform(ToBt(rotation), ToBt(position - b->CurrentCenterOfMass())), true);
                    break;
                }
            b->body->activate(true);
        }
    }
}

void PhysicsWorld::SyncBodies(bool step, float dt) {
    for (auto* b : bodies) {
        btRigidBody& body = *b->body;
        Transform* t = b->GetTransform();
        Vector3 position = t->Position();
        Quaternion rotation = t->Rotation();
        Vector3 com = b->CurrentCenterOfMass();
        if (b->isKinematic) {
            if (step) {
                if (b->hasMovePosition) position = b->movePosition;
                if (b->hasMoveRotation) rotation = b->moveRotation;
                b->writeMove = b->hasMovePosition || b->hasMoveRotation;
                b->hasMovePosition = b->hasMoveRotation = false;
            }
            // Bullet takes the kinematic velocity from the move between steps.
            body.setWorldTransform(ToBt(position + rotation * com, rotation));
            if (!step) dynamicsWorld->updateSingleAabb(&body);
            b->stepStartVelocity = FromBt(body.getLinearVelocity());
            continue;
        }
        bool teleport = !SameVector(position, b->writtenPosition) || !SameRotation(rotation, b->writtenRotation);
        if (step && (b->hasMovePosition || b->hasMoveRotation)) {
            if (b->hasMovePosition) position = b->movePosition;
            if (b->hasMoveRotation) rotation = b->moveRotation;
            b->hasMovePosition = b->hasMoveRotation = false;
            teleport = true;
            t->SetPositionAndRotation(position, rotation);
            position = t->Position();
            rotation = t->Rotation();
        }
        if (teleport) {
            body.setWorldTransform(ToBt(position + rotation * com, rotation));
            body.setInterpolationWorldTransform(body.getWorldTransform());
            body.activate(true);
            dynamicsWorld->updateSingleAabb(&body);
            b->writtenPosition = b->previousPosition = b->currentPosition = position;
            b->writtenRotation = b->previousRotation = b->currentRotation = rotation;
        }
        if (!step) continue;
        if (dt != b->dampingStep || b->drag != b->dampingDrag || b->angularDrag != b->dampingAngularDrag) {
            // Velocity loses drag * dt of itself each step; Bullet damps by (1 - d)^dt.
            auto damping = [dt](float drag) {
                float keep = 1.f - Mathf::Min(1.f, Mathf::Max(0.f, drag) * dt);
                return dt > 0.f ? 1.f - std::pow(keep, 1.f / dt) : 0.f;
            };
            body.setDamping(damping(b->drag), damping(b->angularDrag));
            b->dampingStep = dt;
            b->dampingDrag = b->drag;
            b->dampingAngularDrag = b->angularDrag;
        }
        if (b->angularAcceleration.SqrMagnitude() > 0.f) {
            body.setAngularVelocity(body.getAngularVelocity() + ToBt(b->angularAcceleration * dt) * body.getAngularFactor());
            b->angularAcceleration = Vector3::Zero();
        }
        b->stepStartVelocity = FromBt(body.getLinearVelocity());
        b->activeBeforeStep = body.isActive();
        b->previousPosition = b->currentPosition;
        b->previousRotation = b->currentRotation;
    }
}

void PhysicsWorld::WriteBack() {
    for (auto* b : bodies) {
        Transform* t = b->GetTransform();
        if (b->isKinematic) {
            if (!b->writeMove) continue;
            b->writeMove = false;
            const btTransform& pose = b->body->getWorldTransform();
            Quaternion rotation = RotationOf(pose);
            t->SetPositionAndRotation(FromBt(pose.getOrigin()) - rotation * b->CurrentCenterOfMass(), rotation);
            continue;
        }
        if (!b->activeBeforeStep && !b->body->isActive()) continue;
        const btTransform& pose = b->body->getWorldTransform();
        Quaternion rotation = RotationOf(pose);
        Vector3 position = FromBt(pose.getOrigin()) - rotation * b->CurrentCenterOfMass();
        t->SetPositionAndRotation(position, rotation);
        b->writtenPosition = b->currentPosition = t->Position();
        b->writtenRotation = b->currentRotation = t->Rotation();
    }
}

void PhysicsWorld::OnFixedStep(float dt) {
    Flush();
    SyncColliders();
    Flush();
    SyncBodies(true, dt);
    ForEachHook([dt](IPhysicsStepHook& h) { h.OnBeforeSimulate(dt); });
    Flush();
    if (wheelsDirty) RegroupWheels();
    for (auto& rig : wheelRigs) rig->Step(dt);
    dynamicsWorld->stepSimulation(dt, 0);
    WriteBack();
    // Queries between steps see the bodies where they now are.
    dynamicsWorld->updateAabbs();
    ForEachHook([dt](IPhysicsStepHook& h) { h.OnAfterSimulate(dt); });
    ProcessContacts();
}

// ---- step hooks and wheels -----------------------------------------------------------------

void PhysicsWorld::AddStepHook(IPhysicsStepHook* hook) {
    if (!hook || std::find(stepHooks.begin(), stepHooks.end(), hook) != stepHooks.end()) return;
    stepHooks.push_back(hook);
}

void PhysicsWorld::RemoveStepHook(IPhysicsStepHook* hook) {
    auto it = std::find(stepHooks.begin(), stepHooks.end(), hook);
    if (it == stepHooks.end()) return;
    if (hookDepth > 0) {
        *it = nullptr;
        hooksHaveGaps = true;
    } else {
        stepHooks.erase(it);
    }
}

void PhysicsWorld::Register(WheelCollider* w) {
    w->world = this;
    wheels.push_back(w);
    wheelsDirty = true;
}

void PhysicsWorld::Unregister(WheelCollider* w) {
    if (w->world != this) return;
    std::erase(wheels, w);
    if (w->rig) {
        for (auto& rig : wheelRigs)
            if (rig.get() == w->rig) {
                rig->Detach();
                rig.reset();
            }
        std::erase(wheelRigs, nullptr);
    }
    w->world = nullptr;
    w->rig = nullptr;
    w->ClearContact();
    wheelsDirty = true;
}

// Every wheel joins the rig of the nearest enabled body above it, in the order the wheels came.
void PhysicsWorld::RegroupWheels() {
    wheelsDirty = false;
    for (auto& rig : wheelRigs) rig->Detach();
    wheelRigs.clear();
    std::vector<std::pair<Rigidbody*, std::vector<WheelCollider*>>> groups;
    for (auto* w : wheels) {
        w->rig = nullptr;
        Rigidbody* b = FindBody(w->GetSceneObject());
        if (!b || !b->inDynamicsWorld) {
            w->ClearContact();
            continue;
        }
        auto it = std::find_if(groups.begin(), groups.end(), [b](const auto& g) { return g.first == b; });
        if (it == groups.end()) groups.push_back({b, {w}});
        else it->second.push_back(w);
    }
    for (auto& [body, members] : groups) wheelRigs.push_back(std::make_unique<WheelRig>(*this, *body, std::move(members)));
}

void PhysicsWorld::SyncTransforms() {
    Flush();
    SyncColliders();
    Flush();
    SyncBodies(false, 0.f);
}

void PhysicsWorld::OnInputUpdate() {
    if (!Runtime::Exists()) return;
    const Runtime& runtime = Runtime::Current();
    float ahead = static_cast<float>(runtime.time - runtime.fixedTime);
    float step = runtime.fixedDeltaTime;
    for (auto* b : bodies) {
        if (b->interpolation == RigidbodyInterpolation::None || b->isKinematic) continue;
        if (!b->body->isActive() && !b->activeBeforeStep) continue;
        Vector3 position;
        Quaternion rotation;
        if (b->interpolation == RigidbodyInterpolation::Interpolate) {
            float alpha = step > 0.f ? Mathf::Clamp01(ahead / step) : 1.f;
            position = Vector3::Lerp(b->previousPosition, b->currentPosition, alpha);
            rotation = Quaternion::Slerp(b->previousRotation, b->currentRotation, alpha);
        } else {
            Vector3 w = FromBt(b->body->getAngularVelocity());
            position = b->currentPosition + FromBt(b->body->getLinearVelocity()) * ahead;
            rotation = Quaternion::AngleAxis(w.Magnitude() * ahead * Mathf::Rad2Deg, w) * b->currentRotation;
        }
        Transform* t = b->GetTransform();
        t->SetPositionAndRotation(position, rotation);
        b->writtenPosition = t->Position();
        b->writtenRotation = t->Rotation();
    }
}

// ---- contacts ------------------------------------------------------------------------------

void PhysicsWorld::ProcessContacts() {
    contactRecords.clear();
    int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        if (points == 0) continue;
        Collider* own0 = ColliderOfObject(m->getBody0());
        Collider* own1 = ColliderOfObject(m->getBody1());
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            int s0, s1;
            if (pt.m_partId0 == SlotMarker) {
                s0 = pt.m_index0;
                s1 = pt.m_index1;
            } else {
                if (!own0 || !own1) continue;
                s0 = own0->slot;
                s1 = own1->slot;
            }
            if (s0 < 0 || s1 < 0 || s0 >= static_cast<int>(slots.size()) || s1 >= static_cast<int>(slots.size())) continue;
            const Collider* c0 = slots[static_cast<size_t>(s0)];
            const Collider* c1 = slots[static_cast<size_t>(s1)];
            if (!c0 || !c1) continue;
            // Triggers report real overlap; contacts count from Bullet's contact distance.
            if ((c0->isTrigger || c1->isTrigger) && pt.getDistance() > 0.f) continue;
            uint64_t key = PairKey(s0, s1);
            if (!contactRecords.empty() && contactRecords.back().key == key && contactRecords.back().manifold == m) continue;
            contactRecords.push_back({key, s0, s1, m});
        }
    }
    std::sort(contactRecords.begin(), contactRecords.end(),
              [](const ContactRecord& x, const ContactRecord& y) { return x.key < y.key; });

    std::vector<PendingNotice> notices;
    nextTouching.clear();
    size_t i = 0, j = 0;
    auto colliderAt = [this](uint32_t slot) { return slots[slot]; };
    while (i < contactRecords.size() || j < touching.size()) {
        uint64_t currentKey = i < contactRecords.size() ? contactRecords[i].key : UINT64_MAX;
        uint64_t previousKey = j < touching.size() ? touching[j].key : UINT64_MAX;
        if (previousKey < currentKey) {
            Collider* a = colliderAt(static_cast<uint32_t>(previousKey >> 32));
            Collider* b = colliderAt(static_cast<uint32_t>(previousKey));
            PendingNotice n{touching[j].trigger ? PendingNotice::TriggerExit : PendingNotice::CollisionExit, a, b, {}, {}};
            if (!touching[j].trigger) {
                BuildCollision(n.forA, a, b, 0, 0);
                BuildCollision(n.forB, b, a, 0, 0);
            }
            notices.push_back(std::move(n));
            ++j;
            continue;
        }
        size_t end = i;
        while (end < contactRecords.size() && contactRecords[end].key == currentKey) ++end;
        Collider* a = colliderAt(static_cast<uint32_t>(currentKey >> 32));
        Collider* b = colliderAt(static_cast<uint32_t>(currentKey));
        bool trigger = a->isTrigger || b->isTrigger;
        nextTouching.push_back({currentKey, trigger});
        if (previousKey != currentKey) {
            PendingNotice n{trigger ? PendingNotice::TriggerEnter : PendingNotice::CollisionEnter, a, b, {}, {}};
            if (!trigger) {
                BuildCollision(n.forA, a, b, i, end);
                BuildCollision(n.forB, b, a, i, end);
            }
            notices.push_back(std::move(n));
        } else {
            ++j;
        }
        i = end;
    }
    touching.swap(nextTouching);
    if (notices.empty()) return;
    // Exits first, then entries.
    std::stable_sort(notices.begin(), notices.end(),
                     [](const PendingNotice& x, const PendingNotice& y) { return x.kind < y.kind; });
    for (const auto& n : notices) Deliver(n);
}

void PhysicsWorld::BuildCollision(Collision& out, const Collider* self, const Collider* other, size_t first,
                                  size_t last) const {
    Rigidbody* otherBody = other->body;
    Rigidbody* selfBody = self->body;
    out.collider = const_cast<Collider*>(other);
    out.rigidbody = otherBody;
    out.transform = otherBody ? otherBody->GetTransform() : other->GetTransform();
    bool entering = last > first;
    auto velocityOf = [entering](const Rigidbody* r) {
        if (!r) return Vector3::Zero();
        return entering ? r->stepStartVelocity : FromBt(r->body->getLinearVelocity());
    };
    out.relativeVelocity = velocityOf(otherBody) - velocityOf(selfBody);
    for (size_t r = first; r < last; ++r) {
        const ContactRecord& record = contactRecords[r];
        bool selfIsBody0 = slots[static_cast<size_t>(record.slot0)] == self;
        const btPersistentManifold* m = record.manifold;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.m_partId0 == SlotMarker && (pt.m_index0 != record.slot0 || pt.m_index1 != record.slot1)) continue;
            btVector3 normal = selfIsBody0 ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB;
            ContactPoint cp;
            cp.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            cp.normal = FromBt(normal);
            cp.separation = pt.getDistance();
            cp.thisCollider = const_cast<Collider*>(self);
            cp.otherCollider = const_cast<Collider*>(other);
            out.contacts.push_back(cp);
            out.impulse += FromBt(normal * pt.getAppliedImpulse());
        }
    }
}

void PhysicsWorld::Deliver(const PendingNotice& notice) {
    Collider* a = notice.a.Get();
    Collider* b = notice.b.Get();
    if (!a || !b) return;
    bool entering = notice.kind == PendingNotice::CollisionEnter || notice.kind == PendingNotice::TriggerEnter;
    // An entry is only worth telling while both are still in the world.
    if (entering && (a->world != this || b->world != this)) return;

    auto send = [&](Collider* self, Collider* other, const Collision& collision) {
        SceneObject* objects[2] = {self->GetSceneObject(), nullptr};
        if (Rigidbody* r = self->body; r && r->GetSceneObject() != objects[0]) objects[1] = r->GetSceneObject();
        std::vector<Ref<Behaviour>> targets;
        for (SceneObject* o : objects) {
            if (!o || o->IsDestroyed()) continue;
            for (auto& component : o->Components())
                if (auto* behaviour = dynamic_cast<Behaviour*>(component.get());
                    behaviour && behaviour->IsAwake() && !behaviour->IsDestroyed())
                    targets.emplace_back(behaviour);
        }
        for (auto& ref : targets) {
            Behaviour* behaviour = ref.Get();
            if (!behaviour) continue;
            try {
                switch (notice.kind) {
                case PendingNotice::CollisionEnter: behaviour->OnCollisionEnter(collision); break;
                case PendingNotice::CollisionExit: behaviour->OnCollisionExit(collision); break;
                case PendingNotice::TriggerEnter: behaviour->OnTriggerEnter(other); break;
                case PendingNotice::TriggerExit: behaviour->OnTriggerExit(other); break;
                }
            } catch (const std::exception& e) {
                Log::Exception(e);
            }
        }
    };
    send(a, b, notice.forA);
    if (!notice.b.Get() || !notice.a.Get()) return;
    send(b, a, notice.forB);
}

// ---- queries -------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction query, RaycastHit* hit) {
    return Raycast(origin, direction, maxDistance, layerMask, query, hit, nullptr, nullptr);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction query, RaycastHit* hit, const Rigidbody* ignoreBody,
                           const Collider* ignoreCollider) {
    Vector3 dir = direction.Normalized();
    if (dir.SqrMagnitude() == 0.f || !(maxDistance > 0.f)) return false;
    Flush();
    RayQuery ray(*this, origin, dir, Mathf::Min(maxDistance, RayLengthLimit), layerMask, HitTriggers(query), false,
                 ignoreBody, ignoreCollider);
    ray.Run(*broadphase);
    if (!ray.best.collider) return false;
    if (hit) *hit = ray.MakeHit(ray.best);
    return true;
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                              QueryTriggerInteraction query, std::vector<RaycastHit>& hits) {
    hits.clear();
    Vector3 dir = direction.Normalized();
    if (dir.SqrMagnitude() == 0.f || !(maxDistance > 0.f)) return;
    Flush();
    RayQuery ray(*this, origin, dir, Mathf::Min(maxDistance, RayLengthLimit), layerMask, HitTriggers(query), true);
    ray.Run(*broadphase);
    std::sort(ray.found.begin(), ray.found.end(),
              [](const RayQuery::Found& x, const RayQuery::Found& y) { return x.distance < y.distance; });
    hits.reserve(ray.found.size());
    for (const auto& f : ray.found) hits.push_back(ray.MakeHit(f));
}

size_t PhysicsWorld::Overlap(const btCollisionShape& shape, const btTransform& pose, int layerMask,
                             QueryTriggerInteraction query, std::span<Collider*> out, std::vector<Collider*>* all) {
    Flush();
    bool hitTriggers = HitTriggers(query);
    btVector3 mn, mx;
    shape.getAabb(pose, mn, mx);
    candidates.clear();
    CandidateCollector collector(candidates);
    broadphase->aabbTest(mn, mx, collector);
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(pose);
    size_t count = 0;
    auto found = [&](Collider* c) {
        if (all) all->push_back(c);
        else out[count] = c;
        ++count;
        return all || count < out.size();
    };
    for (const btCollisionObject* o : candidates) {
        if (Collider* c = ColliderOfObject(o)) {
            if (!Accepts(c, layerMask, hitTriggers)) continue;
            TouchTest test;
            dynamicsWorld->contactPairTest(&probe, const_cast<btCollisionObject*>(o), test);
            if (test.touching && !found(c)) return count;
            continue;
        }
        Rigidbody* b = BodyOfObject(o);
        if (!b) continue;
        bool full = false;
        ForEachPart(*b, [&](Collider* c, const btCollisionShape& shape, const btTransform& local) {
            if (full || !Accepts(c, layerMask, hitTriggers)) return;
            btCollisionObject part;
            part.setCollisionShape(const_cast<btCollisionShape*>(&shape));
            part.setWorldTransform(o->getWorldTransform() * local);
            TouchTest test;
            dynamicsWorld->contactPairTest(&probe, &part, test);
            if (test.touching && !found(c)) full = true;
        });
        if (full) return count;
    }
    return count;
}

size_t PhysicsWorld::OverlapSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction query,
                                   std::span<Collider*> out, std::vector<Collider*>* all) {
    if (all) all->clear();
    if (!(radius >= 0.f) || (!all && out.empty())) return 0;
    btSphereShape sphere(radius);
    return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(position)), layerMask, query, out, all);
}

size_t PhysicsWorld::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius, int layerMask,
                                    QueryTriggerInteraction query, std::span<Collider*> out,
                                    std::vector<Collider*>* all) {
    if (all) all->clear();
    if (!(radius >= 0.f) || (!all && out.empty())) return 0;
    const Vector3 axis = point1 - point0;
    const float length = axis.Magnitude();
    btCapsuleShape capsule(radius, length);
    const Quaternion turn = length > 1e-6f ? Quaternion::FromToRotation(Vector3::Up(), axis / length) : Quaternion::Identity();
    return Overlap(capsule, btTransform(ToBt(turn), ToBt((point0 + point1) * 0.5f)), layerMask, query, out, all);
}

size_t PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                int layerMask, QueryTriggerInteraction query, std::span<Collider*> out,
                                std::vector<Collider*>* all) {
    if (all) all->clear();
    if (!all && out.empty()) return 0;
    Vector3 half(Mathf::Abs(halfExtents.x), Mathf::Abs(halfExtents.y), Mathf::Abs(halfExtents.z));
    btBoxShape box(ToBt(half));
    box.setMargin(Mathf::Min(box.getMargin(), Mathf::Min(half.x, Mathf::Min(half.y, half.z))));
    return Overlap(box, ToBt(center, orientation), layerMask, query, out, all);
}

// ---- shape sweeps ----------------------------------------------------------------------------

bool PhysicsWorld::SolidFor(const btCollisionObject* o, int layerMask, const Collider* ignore) const {
    if (const Collider* c = ColliderOfObject(o)) return c != ignore && Accepts(c, layerMask, false);
    if (BodyOfObject(o)) return (o->getBroadphaseHandle()->m_collisionFilterGroup & layerMask) != 0;
    return false;
}

bool PhysicsWorld::SweepConvex(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                               int layerMask, const Collider* ignore, SweepResult& result) {
    Flush();
    struct Callback : btCollisionWorld::ConvexResultCallback {
        const PhysicsWorld* world = nullptr;
        const Collider* ignore = nullptr;
        int mask = 0;
        btVector3 motion, normal, point;
        bool found = false;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return world->SolidFor(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, ignore);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            if (n.dot(motion) >= 0.f || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
            m_closestHitFraction = r.m_hitFraction;
            normal = n;
            point = r.m_hitPointLocal;
            found = true;
            return r.m_hitFraction;
        }
    } callback;
    callback.world = this;
    callback.ignore = ignore;
    callback.mask = layerMask;
    callback.motion = to.getOrigin() - from.getOrigin();
    dynamicsWorld->convexSweepTest(&shape, from, to, callback, 0.f);
    if (!callback.found) return false;
    result.fraction = callback.m_closestHitFraction;
    result.normal = FromBt(callback.normal.fuzzyZero() ? callback.normal : callback.normal.normalized());
    result.point = FromBt(callback.point);
    return true;
}

Vector3 PhysicsWorld::Depenetration(const btConvexShape& shape, const btTransform& pose, int layerMask,
                                    const Collider* ignore) {
    Flush();
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(pose);
    struct Callback : btCollisionWorld::ContactResultCallback {
        const PhysicsWorld* world = nullptr;
        const Collider* ignore = nullptr;
        const btCollisionObject* probe = nullptr;
        int mask = 0;
        btVector3 push{0, 0, 0};
        float deepest = 0.f;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return world->SolidFor(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, ignore);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            float depth = -cp.getDistance();
            if (depth <= deepest) return 0.f;
            // The normal on B points toward A; the probe moves out along it.
            btVector3 n = w0->getCollisionObject() == probe ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
            deepest = depth;
            push = n * depth;
            return 0.f;
        }
    } callback;
    callback.world = this;
    callback.ignore = ignore;
    callback.probe = &probe;
    callback.mask = layerMask;
    dynamicsWorld->contactTest(&probe, callback);
    return FromBt(callback.push);
}

} // namespace Engine
