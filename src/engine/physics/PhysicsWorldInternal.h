#pragma once
// Shared by the files that make up PhysicsWorld: tags on Bullet objects, small pose helpers, the
// contact records and the hook loop. Not for use outside the physics world.
#include <algorithm>
#include <cstdint>
#include <exception>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/IPhysicsStepHook.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace PhysicsWorldDetail {

using namespace BulletConvert;

// Tags on Bullet objects and shapes made here, so that others in the same world are left alone.
constexpr int ColliderObjectTag = 0x5C01;
constexpr int BodyObjectTag = 0x5C02;
constexpr int ShapeTag = 0x5C03;
// Marks a contact point whose indices were replaced by collider slots.
constexpr int SlotMarker = -0x5C04;
// Rays longer than this are cut (Bullet needs a finite end point).
constexpr float RayLengthLimit = 1.0e5f;

inline Collider* ColliderOfShape(const btCollisionShape* shape) {
    return shape && shape->getUserIndex2() == ShapeTag ? static_cast<Collider*>(shape->getUserPointer()) : nullptr;
}

inline Collider* ColliderOfObject(const btCollisionObject* object) {
    return object->getUserIndex() == ColliderObjectTag ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

inline Rigidbody* BodyOfObject(const btCollisionObject* object) {
    return object->getUserIndex() == BodyObjectTag ? static_cast<Rigidbody*>(object->getUserPointer()) : nullptr;
}

inline uint64_t AncestryOf(const SceneObject* object) {
    uint64_t h = 0;
    for (const SceneObject* p = object->Parent(); p; p = p->Parent())
        h = h * 0x9E3779B97F4A7C15ull + reinterpret_cast<uintptr_t>(p);
    return h;
}

inline Vector3 AbsScale(const Transform* t) {
    Vector3 s = t->LossyScale();
    return {Mathf::Abs(s.x), Mathf::Abs(s.y), Mathf::Abs(s.z)};
}

inline bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i]) return false;
    return true;
}

inline bool SameVector(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

inline bool SameRotation(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Pose of a collider's shape in the frame of the body's object (rigid part only): walks the
// local poses up to the body so that it stays exact while the body moves.
inline void PoseInBody(const Collider* c, const SceneObject* bodyObject, Vector3& position, Quaternion& rotation) {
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

inline btTransform WorldPoseOf(const Collider* c) {
    const Transform* t = c->GetTransform();
    return ToBt(t->TransformPoint(c->Center()), t->Rotation());
}

// Bullet's contact-added callback: stamps each new contact point with the collider slots.
bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int,
                    const btCollisionObjectWrapper* wrapper1, int, int);

} // namespace PhysicsWorldDetail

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

} // namespace Engine
