// Queries against the world: rays, overlaps, shape sweeps and depenetration.
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldInternal.h"

#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace Engine {

using namespace BulletConvert;
using namespace PhysicsWorldDetail;

namespace {

// Gathers the objects whose boxes meet the query box and tests nothing itself; the exact tests run
// after the broadphase walk is over.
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
        // Bullet can report points that are still slightly apart. A distance of 0 or -0.01 counts
        // as touching, 0.01 does not.
        if (cp.getDistance() <= 0.f) touching = true;
        return 0.f;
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

    // The direction must have unit length, because hit distances are measured along it and
    // RaySphere relies on it. The candidate list belongs to the world and is emptied here, so two
    // ray queries on one world must not overlap in time.
    RayQuery(const PhysicsWorld& world, const Vector3& origin, const Vector3& direction, float length, int layerMask,
             bool hitTriggers, bool all, const Rigidbody* ignoreBody = nullptr, const Collider* ignoreCollider = nullptr)
        : best{nullptr, length, btVector3(0, 0, 0)}, world(world), origin(ToBt(origin)), direction(ToBt(direction)),
          length(length), mask(layerMask), hitTriggers(hitTriggers), all(all), ignoreBody(ignoreBody),
          ignoreCollider(ignoreCollider) {
        for (int i = 0; i < 3; ++i) {
            // A zero component gets a large finite inverse instead of infinity, so that a slab
            // edge lying exactly on the origin gives 0 in EntryDistance and not NaN.
            m_rayDirectionInverse[i] = this->direction[i] == 0.f ? btScalar(BT_LARGE_FLOAT) : 1.f / this->direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.f;
        }
        // Bullet's tree walk uses this as the far end of the ray, in the same units as the
        // direction.
        m_lambda_max = length;
        world.rayCandidates.clear();
    }

    // Coarse filter during the broadphase walk. A lone collider is checked in full, but a body
    // only against the ignored one, since its parts may differ in layer and trigger state; Run
    // checks those one by one. Objects without a tag of ours are left out.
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

    // Collects the candidates, sorts them by where the ray enters their boxes, then runs the exact
    // tests in that order. In closest-hit mode the answer ends up in best, otherwise every hit
    // goes to found, which is not yet in order of distance.
    void Run(btBroadphaseInterface& broadphase) {
        broadphase.rayTest(origin, origin + direction * length, *this);
        auto& list = world.rayCandidates;
        std::sort(list.begin(), list.end(), [](const Candidate& x, const Candidate& y) { return x.enter < y.enter; });
        for (const Candidate& candidate : list) {
            // No hit can lie nearer than the point where the ray enters the box. With a best hit
            // at 4, a box entered at 3 is still tested, while one entered at 5 ends the loop, as
            // all later boxes start at least as far away.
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

    // Turns a stored hit into the public form. The normal is scaled to unit length unless it is
    // nearly zero, where dividing by its length would be meaningless. The transform is that of the
    // body when the collider has one, else the collider's own.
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

    // Starts with the full ray length as its distance and no collider, so it serves as the first
    // limit, and a null collider afterwards means that nothing was hit.
    Found best;
    std::vector<Found> found;

private:
    using Candidate = RayCandidate;

    bool Ignored(const Collider* c) const { return c == ignoreCollider || (ignoreBody && c->body == ignoreBody); }

    // Slab test of the ray against a world box. For an origin at x = 0 going along +x with length
    // 10, a box from 2 to 5 gives enter = 2; with length 1 the far end is 1, which is less than 2,
    // so the box is dropped. An origin inside the box gives 0.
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

    // Moves the ray into the shape's own frame, where the tests are simple. The pose has no scale,
    // so a distance found there holds in the world too. In closest-hit mode the limit shrinks with
    // each better hit.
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
            // RayOther works with the world ray and returns a world normal, so the hit is recorded
            // here without the rotation that the local tests need below.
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
        // Every hit is kept when all are wanted. Otherwise an equal distance also counts, so a hit
        // at the very end of the ray is accepted, and of two equal hits the one tested later wins.
        if (all) found.push_back({c, distance, normal});
        else if (distance <= best.distance) best = {c, distance, normal};
    }

    // Slab test for a box centred on the origin that also remembers which axis was entered last,
    // since that is the face hit. With half extents of 1, an origin at x = -3 and direction +x,
    // near is 2, far is 4 and the normal is -x.
    static bool RayBox(const btVector3& o, const btVector3& d, const btVector3& half, float limit, float& distance,
                       btVector3& normal) {
        float near = -BT_LARGE_FLOAT, far = BT_LARGE_FLOAT;
        int axis = -1;
        for (int i = 0; i < 3; ++i) {
            // The ray runs parallel to this pair of faces: it either stays between them all the
            // way, and the axis sets no bound, or it can never hit. Dividing by such a component
            // would blow up.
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
        // A negative near means that the origin is inside the box or the box lies behind it; both
        // count as no hit.
        if (axis < 0 || near < 0.f || near > limit) return false;
        distance = near;
        normal.setZero();
        normal[axis] = d[axis] > 0.f ? -1.f : 1.f;
        return true;
    }

    // Solves the quadratic for a unit direction, so its leading factor is 1. With the origin 5
    // before the centre and a radius of 2, c is 21, b is -5 and disc is 4, which gives t = 5 - 2 =
    // 3.
    static bool RaySphere(const btVector3& o, const btVector3& d, const btVector3& centre, float r, float limit,
                          float& distance, btVector3& normal) {
        btVector3 m = o - centre;
        float c = m.length2() - r * r;
        // A negative c puts the origin inside the sphere, which counts as no hit.
        if (c < 0.f) return false;
        float b = m.dot(d);
        float disc = b * b - c;
        // From outside, a positive b means that the ray moves away from the centre, and a negative
        // disc that it passes by.
        if (b > 0.f || disc < 0.f) return false;
        float t = -b - std::sqrt(disc);
        if (t < 0.f || t > limit) return false;
        distance = t;
        // A sphere of radius zero has no surface direction to divide out, so its normal simply
        // faces back along the ray.
        normal = r > 0.f ? (m + d * t) / r : -d;
        return true;
    }

    // Tests the straight side as an endless cylinder cut off at -h and h, then the spheres at both
    // ends. Each hit lowers the limit, so a later test can only replace it with one that is no
    // farther.
    static bool RayCapsule(const btVector3& o, const btVector3& d, float r, float h, int axis, float limit,
                           float& distance, btVector3& normal) {
        // Starting inside: no hit.
        btVector3 nearest(0, 0, 0);
        // The nearest point of the inner segment: the origin is inside the capsule exactly when it
        // is closer to that point than the radius.
        nearest[axis] = std::clamp(o[axis], -h, h);
        if ((o - nearest).length2() < r * r) return false;
        bool hit = false;
        btVector3 op = o, dp = d;
        op[axis] = 0.f;
        dp[axis] = 0.f;
        // Only the part of the direction across the axis matters for the side, and its squared
        // length is usually below 1, so the full quadratic with a is needed. When it is close to
        // zero the ray runs along the axis and only the end spheres can be hit.
        float a = dp.length2();
        if (a > 1e-12f) {
            float b = op.dot(dp), c = op.length2() - r * r;
            float disc = b * b - a * c;
            if (disc >= 0.f) {
                float t = (-b - std::sqrt(disc)) / a;
                float along = o[axis] + d[axis] * t;
                // A hit on the endless cylinder counts only between the two sphere centres. With h
                // = 1, a crossing at 1.3 along the axis is refused here and left to the end
                // sphere.
                if (t >= 0.f && t <= limit && along >= -h && along <= h) {
                    distance = t;
                    normal = (op + dp * t) / r;
                    hit = true;
                    limit = t;
                }
            }
        }
        // The spheres reach into the cylinder too, but a ray that has already hit the side meets
        // those inner parts later, beyond the lowered limit.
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
                // Bullet hands over the normal in either space, depending on the shape; it leaves
                // here in world space in both cases.
                normal = normalInWorldSpace ? r.m_hitNormalLocal : basis * r.m_hitNormalLocal;
                return r.m_hitFraction;
            }
        } result;
        // The first flag drops hits on the back of mesh triangles. The second picks the GJK convex
        // cast for convex shapes in place of Bullet's default ray method.
        result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        result.basis = pose.getBasis();
        // The ray ends at the current limit, so nothing farther is found and the hit fraction is a
        // share of that limit: 0.25 with a limit of 8 is a distance of 2.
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

// Common filter for rays, overlaps and sweeps: the collider must belong to this world, triggers
// pass only on request, and the layer's bit must be set in the mask.
bool PhysicsWorld::Accepts(const Collider* c, int layerMask, bool hitTriggers) const {
    if (c->world != this) return false;
    if (c->isTrigger && !hitTriggers) return false;
    // Layer 3 with a mask of 8 shifts down to 1 and passes. The unsigned cast makes a mask with
    // the top bit set shift in zeros, and the 31 keeps the shift within the width of the type.
    return (static_cast<uint32_t>(layerMask) >> (c->GetSceneObject()->Layer() & 31)) & 1u;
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
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones. Without a direction there is no ray to cast.
    if (dir.SqrMagnitude() == 0.f || !(maxDistance > 0.f)) return false;
    Flush();
    RayQuery ray(*this, origin, dir, Mathf::Min(maxDistance, RayLengthLimit), layerMask, HitTriggers(query), false,
                 ignoreBody, ignoreCollider);
    ray.Run(*broadphase);
    if (!ray.best.collider) return false;
    // The hit is written only on success and only if wanted; on a miss the caller's value stays as
    // it was.
    if (hit) *hit = ray.MakeHit(ray.best);
    return true;
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                              QueryTriggerInteraction query, std::vector<RaycastHit>& hits) {
    // Cleared before the checks, so an early return leaves an empty list and not the hits of an
    // earlier call.
    hits.clear();
    Vector3 dir = direction.Normalized();
    if (dir.SqrMagnitude() == 0.f || !(maxDistance > 0.f)) return;
    Flush();
    RayQuery ray(*this, origin, dir, Mathf::Min(maxDistance, RayLengthLimit), layerMask, HitTriggers(query), true);
    ray.Run(*broadphase);
    // Candidates were visited in the order of their boxes, which need not be the order of the hits
    // themselves, so a last sort puts the nearest hit first.
    std::sort(ray.found.begin(), ray.found.end(),
              [](const RayQuery::Found& x, const RayQuery::Found& y) { return x.distance < y.distance; });
    hits.reserve(ray.found.size());
    for (const auto& f : ray.found) hits.push_back(ray.MakeHit(f));
}

// Shared by the overlap queries. With a list in all it appends every touching collider; without
// one it fills out and stops when that is full. The span must then have room for at least one
// entry, as the first write is not checked, and the callers see to that. Returns the number of
// colliders reported.
size_t PhysicsWorld::Overlap(const btCollisionShape& shape, const btTransform& pose, int layerMask,
                             QueryTriggerInteraction query, std::span<Collider*> out, std::vector<Collider*>* all) {
    Flush();
    bool hitTriggers = HitTriggers(query);
    btVector3 mn, mx;
    shape.getAabb(pose, mn, mx);
    candidates.clear();
    CandidateCollector collector(candidates);
    broadphase->aabbTest(mn, mx, collector);
    // A temporary object that is never added to the world; it only carries the query shape and
    // pose into Bullet's pair test.
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(pose);
    size_t count = 0;
    auto found = [&](Collider* c) {
        if (all) all->push_back(c);
        else out[count] = c;
        ++count;
        // Tells the caller whether to go on. With two slots, the second hit raises count to 2,
        // which is no longer below the size, and the search ends.
        return all || count < out.size();
    };
    for (const btCollisionObject* o : candidates) {
        if (Collider* c = ColliderOfObject(o)) {
            if (!Accepts(c, layerMask, hitTriggers)) continue;
            // A new test for each pair, because touching is never set back to false.
            TouchTest test;
            dynamicsWorld->contactPairTest(&probe, const_cast<btCollisionObject*>(o), test);
            if (test.touching && !found(c)) return count;
            continue;
        }
        Rigidbody* b = BodyOfObject(o);
        if (!b) continue;
        // The visitor cannot break out of ForEachPart, so this flag makes it skip the remaining
        // parts once the output is full.
        bool full = false;
        ForEachPart(*b, [&](Collider* c, const btCollisionShape& shape, const btTransform& local) {
            if (full || !Accepts(c, layerMask, hitTriggers)) return;
            // Each part is wrapped in an object of its own so that a touch can be tied to one
            // collider and not just to the whole compound. The shape parameter hides the query
            // shape here, which the probe already holds.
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
    // Refuses a negative or NaN radius, but lets zero through as a point test. An empty span
    // without a list could hold no result, so no search is made.
    if (!(radius >= 0.f) || (!all && out.empty())) return 0;
    btSphereShape sphere(radius);
    return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(position)), layerMask, query, out, all);
}

// The two points are the centres of the end spheres, not the tips. Points at heights 0 and 2 with
// a radius of 0.5 give a capsule centred at 1 that reaches from -0.5 to 2.5.
size_t PhysicsWorld::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius, int layerMask,
                                    QueryTriggerInteraction query, std::span<Collider*> out,
                                    std::vector<Collider*>* all) {
    if (all) all->clear();
    if (!(radius >= 0.f) || (!all && out.empty())) return 0;
    const Vector3 axis = point1 - point0;
    const float length = axis.Magnitude();
    // Bullet's capsule takes the distance between the sphere centres as its height and stands
    // along Y, so the length fits as it is and only a turn from up to the axis is needed.
    btCapsuleShape capsule(radius, length);
    // Points that nearly coincide give no usable direction; the capsule is then practically a
    // sphere and any turn will do.
    const Quaternion turn = length > 1e-6f ? Quaternion::FromToRotation(Vector3::Up(), axis / length) : Quaternion::Identity();
    return Overlap(capsule, btTransform(ToBt(turn), ToBt((point0 + point1) * 0.5f)), layerMask, query, out, all);
}

size_t PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                int layerMask, QueryTriggerInteraction query, std::span<Collider*> out,
                                std::vector<Collider*>* all) {
    if (all) all->clear();
    if (!all && out.empty()) return 0;
    // Negative half extents are taken as their size, so a mirrored box is the same box.
    Vector3 half(Mathf::Abs(halfExtents.x), Mathf::Abs(halfExtents.y), Mathf::Abs(halfExtents.z));
    btBoxShape box(ToBt(half));
    // Bullet keeps the margin inside the box, so one larger than the thinnest half extent would
    // leave a negative core. Half extents of 0.5, 0.01 and 0.5 with a margin of 0.04 lower it to
    // 0.01.
    box.setMargin(Mathf::Min(box.getMargin(), Mathf::Min(half.x, Mathf::Min(half.y, half.z))));
    return Overlap(box, ToBt(center, orientation), layerMask, query, out, all);
}

// ---- shape sweeps ----------------------------------------------------------------------------

bool PhysicsWorld::SolidFor(const btCollisionObject* o, int layerMask, const Collider* ignore) const {
    // Colliders with an object of their own go through the usual filter, with triggers always
    // refused because they block nothing.
    if (const Collider* c = ColliderOfObject(o)) return c != ignore && Accepts(c, layerMask, false);
    // A body is judged as a whole by the group bits on its broadphase proxy; one bit shared with
    // the mask is enough.
    if (BodyOfObject(o)) return (o->getBroadphaseHandle()->m_collisionFilterGroup & layerMask) != 0;
    return false;
}

// Sweeps the shape from one pose to the other and reports the first obstacle that opposes the
// motion. The fraction runs from 0 at the start to 1 at the end. The result is written only when
// something was hit.
bool PhysicsWorld::SweepConvex(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                               int layerMask, const Collider* ignore, SweepResult& result) {
    Flush();
    struct Callback : btCollisionWorld::ConvexResultCallback {
        const PhysicsWorld* world = nullptr;
        const Collider* ignore = nullptr;
        int mask = 0;
        btVector3 motion, normal, point;
        bool found = false;
        // Replaces Bullet's own group and mask test, so the filter fields of the callback play no
        // part.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return world->SolidFor(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, ignore);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // Surfaces that the shape moves along or away from are skipped, so a shape already in
            // contact can slide or leave. For motion along +x, a normal of -x gives a negative
            // product and counts, while +x does not. Returning the old fraction keeps the sweep
            // going at full reach, and a sweep without motion finds nothing.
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

// Returns the move that resolves the deepest single contact, or zero when nothing overlaps. Pushes
// from several contacts are not added up, so a shape wedged between obstacles may still overlap
// one after the move.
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
        // Starting at zero also filters out points that are apart or just touching, since their
        // depth is not above it.
        float deepest = 0.f;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return world->SolidFor(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, ignore);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet gives overlap as a negative distance, so -0.2 becomes a depth of 0.2.
            float depth = -cp.getDistance();
            if (depth <= deepest) return 0.f;
            // The normal on B points toward A; the probe moves out along it.
            btVector3 n = w0->getCollisionObject() == probe ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
            deepest = depth;
            // Bullet may pass the probe as either object of the pair, which is why the normal was
            // flipped when the probe is the second one. A depth of 0.2 on a floor whose normal is
            // +y pushes the probe up by 0.2.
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
