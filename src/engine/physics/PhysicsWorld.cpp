// The world's settings, and colliders, bodies joining and leaving it.
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldInternal.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/physics/WheelRig.h"

namespace Engine {

using namespace BulletConvert;
using namespace PhysicsWorldDetail;

// Keeps the world's lists of colliders and bodies and its layer matrix. Joining records a
// component and puts it on a dirty list; Flush later does the work of placing it in Bullet.
// Leaving takes effect at once, and changes to a collider detach it and queue it again. Colliders
// and bodies depend on each other, so a body that joins or leaves also invalidates the colliders
// below it.
PhysicsWorld& PhysicsWorld::Current() { return Runtime::Current().GetService<PhysicsWorld>(); }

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
    // The matrix is kept symmetric, so both rows change together. Ignoring layers 3 and 5 clears
    // bit 5 in row 3 and bit 3 in row 5.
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
    // Without a real change there is no reason to detach and place every collider again.
    if (row1 == before1 && row2 == before2) return;
    // Bullet keeps existing pairs; put everything back so the new filter applies.
    for (auto* c : colliders) Invalidate(c);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31)
        throw std::invalid_argument("Layer numbers must be between 0 and 31.");
    return !LayersCollide(layer1, layer2);
}

// ---- joining and leaving -------------------------------------------------------------------

void PhysicsWorld::Register(Collider* c) {
    c->world = this;
    // The slot stays fixed while the collider is registered, because contact points carry it;
    // registryIndex can change whenever another collider leaves.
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
        // A key holds one slot in each half. The pairs must go before the slot is freed, or the
        // next contact pass would look up null or whichever collider took the slot over.
        return static_cast<uint32_t>(p.key >> 32) == slot || static_cast<uint32_t>(p.key) == slot;
    });
    slots[static_cast<size_t>(c->slot)] = nullptr;
    freeSlots.push_back(c->slot);
    // The shape outlives the registration, so its old slot is wiped; Place writes the new one
    // after a later join.
    if (c->shape) c->shape->setUserIndex(-1);
    c->slot = -1;
    auto index = static_cast<size_t>(c->registryIndex);
    // The last collider fills the gap. When c is itself the last one, this rewrites its own index,
    // which is cleared further down.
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
    // The Bullet body is made on the first join and reused on later ones. Its shape and inertia
    // here are placeholders until Rebuild.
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
    // Hooks hear of the departure before the body is taken apart.
    ForEachHook([b](IPhysicsStepHook& h) { h.OnBodyLeaving(*b); });
    for (auto& rig : wheelRigs)
        if (rig && rig->Body() == b) {
            rig->Detach();
            rig.reset();
            wheelsDirty = true;
        }
    std::erase(wheelRigs, nullptr);
    // Invalidate ends in Detach, which erases from members, so the loop runs over a copy.
    for (auto* m : std::vector<Collider*>(b->members)) Invalidate(m);
    while (b->compound->getNumChildShapes() > 0) b->compound->removeChildShapeByIndex(b->compound->getNumChildShapes() - 1);
    // Triggers riding on the body are not in members, yet still point to it through their body
    // field.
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
    // Detaching the members above queued this body again, so it is taken off the list after that.
    if (b->queued) std::erase(dirtyBodies, b);
    b->queued = false;
    auto index = static_cast<size_t>(b->registryIndex);
    bodies.erase(bodies.begin() + static_cast<std::ptrdiff_t>(index));
    // Erasing in place keeps the order by depth that Flush set up, at the cost of renumbering the
    // bodies behind the gap.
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

} // namespace Engine
