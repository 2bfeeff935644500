/*
 * Ties a collider to the physics world: enabling registers it, disabling or destruction
 * unregisters it, and edits in between invalidate it there. A null world pointer means it is not
 * registered, so setters then only store their values.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Collider::Collider() = default;

// Copies settings only; the bookkeeping keeps its defaults, so a copy starts unregistered, with a
// dirty shape of its own to build.
Collider::Collider(const Collider& other) : Behaviour(other), center(other.center), isTrigger(other.isTrigger) {}

Collider::~Collider() {
    if (world) world->Unregister(this);
}

void Collider::SetCenter(const Vector3& value) {
    if (center.x == value.x && center.y == value.y && center.z == value.z) return;
    center = value;
    if (world) world->Invalidate(this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger == value) return;
    isTrigger = value;
    if (world) world->Invalidate(this);
}

// Unlike a change of centre or trigger state, new dimensions make the built shape itself stale,
// hence the extra flag.
void Collider::ShapeChanged() {
    shapeDirty = true;
    if (world) world->Invalidate(this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    if (!world) return nullptr;
    return world->FindBody(GetSceneObject());
}

Engine::Bounds Collider::Bounds() const {
    Engine::Bounds result;
    if (!world) return result;
    // Comes before placement, shape and body are read, so the box reflects the flushed world.
    world->Flush();
    btVector3 mn, mx;
    if (placement == Placement::Own) {
        shape->getAabb(object->getWorldTransform(), mn, mx);
    } else if (placement == Placement::Compound && body->body->getCollisionShape() == shape.get()) {
        // The body uses this shape directly, so its transform alone places it.
        shape->getAabb(body->body->getWorldTransform(), mn, mx);
    } else if (placement == Placement::Compound) {
        const btCompoundShape& compound = *body->compound;
        int index = -1;
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            if (compound.getChildShape(i) == shape.get()) index = i;
        if (index < 0) return result;
        // Child transforms are relative to the body, so the body's pose goes on the left.
        shape->getAabb(body->body->getWorldTransform() * compound.getChildTransform(index), mn, mx);
    } else {
        return result;
    }
    result.SetMinMax(BulletConvert::FromBt(mn), BulletConvert::FromBt(mx));
    return result;
}

void Collider::OnEnable() { PhysicsWorld::Current().Register(this); }

void Collider::OnDisable() {
    if (world) world->Unregister(this);
}

} // namespace Engine
