#include "engine/physics/CharacterController.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

using namespace BulletConvert;

namespace {

// Gap kept between the capsule and what it touches; touches within it still count.
constexpr float ContactOffset = 0.01f;
constexpr float MinMove = 1e-5f;
constexpr int SlideIterations = 4;
constexpr int PushOutIterations = 4;

btTransform At(const Vector3& position) { return btTransform(btQuaternion::getIdentity(), ToBt(position)); }

Vector3 Flat(const Vector3& v) { return {v.x, 0.f, v.z}; }

} // namespace

// One move of the capsule through the world.
struct CharacterController::Pass {
    PhysicsWorld& world;
    const CharacterController& self;
    const btConvexShape& shape;
    int mask;

    // Moves `position` along `motion` until it touches something (keeping the contact offset);
    // returns whether it touched, with the touch and the distance covered.
    bool Sweep(Vector3& position, const Vector3& motion, SweepResult& hit, float& moved) const {
        moved = 0.f;
        float length = motion.Magnitude();
        if (length < MinMove) return false;
        Vector3 direction = motion / length;
        float reach = length + ContactOffset;
        if (!world.SweepConvex(shape, At(position), At(position + direction * reach), mask, &self, hit)) {
            position += motion;
            moved = length;
            return false;
        }
        moved = Mathf::Clamp(hit.fraction * reach - ContactOffset, 0.f, length);
        position += direction * moved;
        return true;
    }

    // The face under a touch, seen from above: a capsule resting on a ledge's edge touches it
    // at a slant although the ledge itself is flat.
    bool FaceBelowWalkable(const Vector3& position, const SweepResult& hit, float drop) const {
        Vector3 outward = Flat(hit.point - position);
        if (outward.SqrMagnitude() > 1e-8f) outward = outward.Normalized() * (2.f * ContactOffset);
        Vector3 origin = hit.point + outward + Vector3::Up() * (drop + 2.f * ContactOffset);
        RaycastHit face;
        return world.Raycast(origin, Vector3::Down(), drop + 4.f * ContactOffset, mask, QueryTriggerInteraction::Ignore,
                             &face, nullptr, &self) &&
               self.Walkable(face.normal);
    }
};

void CharacterController::SetRadius(float value) {
    radius = Mathf::Max(0.f, value);
    ShapeChanged();
}

void CharacterController::SetHeight(float value) {
    height = Mathf::Max(0.f, value);
    ShapeChanged();
}

void CharacterController::WorldSize(const Vector3& scale, float& r, float& h) const {
    r = radius * Mathf::Max(Mathf::Abs(scale.x), Mathf::Abs(scale.z));
    h = Mathf::Max(height * Mathf::Abs(scale.y), 2.f * r);
}

std::unique_ptr<btCollisionShape> CharacterController::CreateShape(const Vector3& scale) const {
    float r, h;
    WorldSize(scale, r, h);
    return std::make_unique<btCapsuleShape>(r, h - 2.f * r);
}

float CharacterController::Volume(const Vector3& scale) const {
    float r, h;
    WorldSize(scale, r, h);
    return Mathf::PI * r * r * (h - 2.f * r) + 4.f / 3.f * Mathf::PI * r * r * r;
}

bool CharacterController::Walkable(const Vector3& normal) const {
    return Vector3::Angle(normal, Vector3::Up()) <= slopeLimit + 0.01f;
}

// Three passes: up (the upward part of the motion plus the step height when walking on the
// ground), across (sliding along what it meets; slopes too steep to walk count as walls), and down
// (the downward part plus the step height again). A step that ends on ground too steep to walk is
// taken back, and the move is made again without stepping.
CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!IsActiveAndEnabled()) return CollisionFlags::None;
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Flush();
    Transform* t = GetTransform();
    float r, h;
    WorldSize(t->LossyScale(), r, h);
    btCapsuleShape shape(r, h - 2.f * r);
    Pass pass{world, *this, shape, static_cast<int>(world.CollisionMask(GetSceneObject()->Layer()))};

    Vector3 start = t->TransformPoint(Center());
    Vector3 clear = start;
    for (int i = 0; i < PushOutIterations; ++i) {
        Vector3 push = world.Depenetration(shape, At(clear), pass.mask, this);
        if (push.SqrMagnitude() < 1e-10f) break;
        clear += push + push.Normalized() * (0.5f * ContactOffset);
    }

    float feet = clear.y - 0.5f * h;
    Vector3 across = Flat(motion);
    float rise = Mathf::Max(motion.y, 0.f);
    float fall = Mathf::Max(-motion.y, 0.f);
    bool stepping = grounded && stepOffset > 0.f && across.SqrMagnitude() > MinMove * MinMove;
    Vector3 position;
    CollisionFlags result;
    for (;;) {
        position = clear;
        result = CollisionFlags::None;
        SweepResult hit;
        float moved;

        float before = position.y;
        if (pass.Sweep(position, Vector3::Up() * (rise + (stepping ? stepOffset : 0.f)), hit, moved) && rise > 0.f &&
            moved < rise)
            result |= CollisionFlags::Above;
        float lift = Mathf::Max(0.f, position.y - before - rise);

        Vector3 remaining = across;
        for (int i = 0; i < SlideIterations && remaining.SqrMagnitude() > MinMove * MinMove; ++i) {
            float length = remaining.Magnitude();
            if (!pass.Sweep(position, remaining, hit, moved)) break;
            Vector3 normal = hit.normal;
            if (!Walkable(normal)) {
                result |= CollisionFlags::Sides;
                normal = Flat(normal);
                if (normal.SqrMagnitude() < 1e-8f) break;
                normal = normal.Normalized();
            }
            Vector3 left = remaining * (1.f - moved / length);
            remaining = left - normal * Vector3::Dot(left, normal);
            if (Vector3::Dot(Flat(remaining), across) <= 0.f) break;
        }

        float drop = lift + fall;
        if (drop > 0.f && pass.Sweep(position, Vector3::Down() * drop, hit, moved)) {
            // A touch on an edge counts as ground when the face behind the edge is walkable and
            // no higher above the feet than a step.
            bool onLedge = hit.point.y <= feet + stepOffset + ContactOffset && pass.FaceBelowWalkable(position, hit, drop);
            if (Walkable(hit.normal) || onLedge) {
                result |= CollisionFlags::Below;
            } else {
                result |= CollisionFlags::Sides;
                if (stepping && position.y > clear.y + 1e-4f) {
                    stepping = false;
                    continue;
                }
            }
        }
        break;
    }

    t->SetPosition(t->Position() + (position - start));
    float dt = Time::DeltaTime();
    velocity = dt > 0.f ? (position - start) / dt : Vector3::Zero();
    flags = result;
    grounded = HasFlag(result, CollisionFlags::Below);
    return result;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    if (!IsActiveAndEnabled()) return false;
    float dt = Time::DeltaTime();
    float gravity = PhysicsWorld::Current().Gravity().y;
    fallSpeed = grounded ? gravity * dt : fallSpeed + gravity * dt;
    Move(Vector3(speed.x * dt, fallSpeed * dt, speed.z * dt));
    if (grounded || (HasFlag(flags, CollisionFlags::Above) && fallSpeed > 0.f)) fallSpeed = 0.f;
    return grounded;
}

} // namespace Engine
