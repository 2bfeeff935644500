// The Bullet world made and torn down, and colliders and bodies placed in it.
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldInternal.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelRig.h"

namespace Engine {

using namespace BulletConvert;
using namespace PhysicsWorldDetail;

namespace {

// Makes the Bullet world and turns queued colliders and bodies into Bullet objects. Flush first
// runs Place on the dirty colliders, which either join the compound of the nearest body above them
// or get an object of their own, and then Rebuild on the dirty bodies, which derives mass,
// inertia, shape and filter from their members. Detach undoes a placement and queues the body it
// affected. Whenever something appears or goes, WakeAround uses this callback to wake the bodies
// near it, so sleeping ones react to the change; plain collider objects are left as they are.
class BodyWaker : public btBroadphaseAabbCallback {
public:
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (BodyOfObject(o)) o->activate(true);
        return true;
    }
};

} // namespace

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
        // Objects that are neither colliders nor bodies of this engine are judged by their group
        // and mask alone.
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
            // A collider has an object of its own only as a trigger or without a body, so dynamic
            // stays false here; solid colliders of a body show up as the body's object instead.
            r.body = c->body;
        } else if (auto* b = BodyOfObject(o)) {
            r.known = true;
            r.body = b;
            r.dynamic = !b->isKinematic;
        }
        return r;
    }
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
    // All bits set means that every layer collides with every other until told otherwise.
    collisionMatrix.fill(0xFFFFFFFFu);
    dynamicsWorld->setGravity(ToBt(gravity));
    // Only moving objects need their boxes refreshed every step; static ones are updated when synced.
    dynamicsWorld->setForceUpdateAllAabbs(false);
    dynamicsWorld->getPairCache()->setOverlapFilterCallback(pairFilter.get());
    // Bullet keeps these callbacks as globals, not per world. That is why ChildPairFilter is
    // static and finds its world through the collider.
    gContactAddedCallback = &OnContactAdded;
    gCompoundChildShapePairCallback = &ChildPairFilter;
    gCompoundCompoundChildShapePairCallback = &ChildPairFilter;
}

PhysicsWorld::~PhysicsWorld() {
    // Hooks are told while the bodies and the Bullet world still exist.
    ForEachHook([](IPhysicsStepHook& h) { h.OnWorldGone(); });
    stepHooks.clear();
    wheelRigs.clear();
    for (auto* w : wheels) {
        w->world = nullptr;
        w->rig = nullptr;
    }
    wheels.clear();
    for (auto* c : colliders) {
        // Only colliders with their own object are in the Bullet world themselves; those in a
        // compound leave with their body below.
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

bool PhysicsWorld::ChildPairFilter(const btCollisionShape* a, const btCollisionShape* b) {
    Collider* ca = ColliderOfShape(a);
    Collider* cb = ColliderOfShape(b);
    if (!ca || !cb || !ca->world) return true;
    // A body's filter is the union of its members' layers, so the broadphase can let through a
    // pair of which only some children may collide. This check settles it child by child.
    return ca->world->LayersCollide(ca->layer, cb->layer);
}

// ---- placement -----------------------------------------------------------------------------

Rigidbody* PhysicsWorld::FindBody(const SceneObject* object) const {
    // The search starts at the object itself and goes up, so the nearest body wins. Bodies not
    // registered here are passed over, and the search goes on above them.
    for (const SceneObject* o = object; o; o = o->Parent())
        for (auto& component : o->Components())
            if (auto* b = dynamic_cast<Rigidbody*>(component.get()); b && b->world == this) return b;
    return nullptr;
}

void PhysicsWorld::WakeAround(const btVector3& min, const btVector3& max) {
    BodyWaker waker;
    // The margin also catches bodies that rest against the box without quite overlapping it.
    btVector3 pad(0.05f, 0.05f, 0.05f);
    broadphase->aabbTest(min - pad, max + pad, waker);
}

void PhysicsWorld::WakeAround(const btCollisionObject& object) {
    // An object outside the Bullet world has no broadphase proxy, and so no box to look around.
    if (!object.getBroadphaseHandle()) return;
    WakeAround(object.getBroadphaseHandle()->m_aabbMin, object.getBroadphaseHandle()->m_aabbMax);
}

void PhysicsWorld::Detach(Collider* c) {
    switch (c->placement) {
    case Collider::Placement::Own:
        // The box is read from the broadphase proxy, which the removal destroys, so waking comes
        // first.
        WakeAround(*c->object);
        dynamicsWorld->removeCollisionObject(c->object.get());
        break;
    case Collider::Placement::Compound: {
        Rigidbody* b = c->body;
        btCompoundShape& compound = *b->compound;
        // Removing a child moves the last one into its place; going backwards keeps the indices
        // still to be visited valid.
        for (int i = compound.getNumChildShapes() - 1; i >= 0; --i)
            if (compound.getChildShape(i) == c->shape.get()) compound.removeChildShapeByIndex(i);
        std::erase(b->members, c);
        // A body with a lone centred shape uses that shape directly, not the compound. It must let
        // go of it here, because the collider may replace or free the shape before the body is
        // rebuilt.
        if (b->body->getCollisionShape() == c->shape.get()) b->body->setCollisionShape(emptyShape.get());
        if (b->inDynamicsWorld) WakeAround(*b->body);
        // Mass distribution, centre and filter depended on this member, so the body has to be
        // rebuilt.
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
    // A shape has the scale built in, so a changed scale needs a new one. Detach above has already
    // taken the old shape out of its compound or out of the world, which lets it be freed here.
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
    // A collider that yields no shape stays registered but unplaced until it is invalidated again.
    if (!c->shape) return;
    c->shape->setUserIndex(c->slot);
    c->body = target;
    // Solid colliders under a body become part of it and have no object of their own. Triggers
    // under a body and colliders without one go on to get their own object.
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
    // Bullet calls the contact-added callback only for objects with this flag; without it on
    // either side, points would carry no slots.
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
    // Members on layers 3 and 5 give group 0x28, bits 3 and 5, and a mask of all that either layer
    // collides with. A body without members gets zero for both and collides with nothing.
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
    // Flush sorts after all rebuilds, so a depth changed here is put in order within the same
    // pass.
    if (depth != b->depth) bodiesUnsorted = true;
    b->depth = depth;

    // Mass is shared by volume; the centre of mass is the volume-weighted centre of the shapes.
    float totalVolume = 0.f;
    Vector3 weighted;
    for (auto* c : b->members) {
        PoseInBody(c, object, c->childPosition, c->childRotation);
        // Volumes 3 at x = 0 and 1 at x = 4 put the centre at x = (0 * 3 + 4 * 1) / 4 = 1, with
        // mass shares of 0.75 and 0.25.
        float v = c->Volume(c->shapeScale);
        totalVolume += v;
        weighted += c->childPosition * v;
    }
    // When no member has volume, each counts equally, which also avoids dividing by zero.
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
        // Bullet takes a body's origin as its centre of mass, so children are placed relative to
        // that centre, not to the object.
        btTransform local(ToBt(c->childRotation), ToBt(c->childPosition - com));
        compound.addChildShape(local, c->shape.get());
        float share = byCount ? 1.f / static_cast<float>(b->members.size()) : c->Volume(c->shapeScale) / totalVolume;
        btVector3 own(0, 0, 0);
        // Concave shapes get the inertia of their bounding box instead. A box of 2 by 4 by 6 with
        // a share of 1 has (16 + 36) / 12, about 4.33, around x.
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
        // Turns the shape's inertia into the body's axes and adds the parallel-axis term for its
        // distance from the centre. A share of 0.25 at 3 along x adds nothing around x and 0.25 *
        // 9 = 2.25 around y and z. Only the diagonal is kept, as Bullet stores no more for a body.
        for (int k = 0; k < 3; ++k) {
            float value = 0.f;
            for (int j = 0; j < 3; ++j) value += r[k][j] * r[k][j] * own[j];
            value += share * (d.length2() - d[k] * d[k]);
            inertia[k] += value;
        }
    }
    // Zero inertia would make Bullet treat the body as unable to turn, so one without colliders
    // gets unit values.
    if (b->members.empty()) inertia = Vector3::One();
    b->unitInertia = inertia;

    // A lone shape centred on the body needs no compound.
    bool direct = b->members.size() == 1 && b->members[0]->GetSceneObject() == object &&
                  SameVector(b->members[0]->childPosition, com);
    if (direct) compound.removeChildShapeByIndex(0);
    btCollisionShape* shape = b->members.empty() ? emptyShape.get() : direct ? b->members[0]->shape.get() : &compound;
    body.setCollisionShape(shape);
    // The inertia was summed for a total mass of 1, so it is scaled by the real mass. This comes
    // before the flags are set, because setMassProps itself changes the static flag.
    if (b->isKinematic) body.setMassProps(0.f, btVector3(0, 0, 0));
    else body.setMassProps(b->mass, ToBt(inertia * b->mass));
    // Zero mass marks a Bullet body static; a kinematic one must stay kinematic.
    int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (b->isKinematic) flags = (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
    else flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    int bodyFlags = body.getFlags();
    // Has to be set before the body is added, since addRigidBody gives the world's gravity to
    // bodies without this flag.
    body.setFlags(b->useGravity ? bodyFlags & ~BT_DISABLE_WORLD_GRAVITY : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    // A factor of 0 stops motion along or around that axis, and 1 leaves it free.
    auto frozen = [b](RigidbodyConstraints flag) { return HasFlag(b->constraints, flag) ? 0.f : 1.f; };
    body.setLinearFactor(btVector3(frozen(RigidbodyConstraints::FreezePositionX),
                                   frozen(RigidbodyConstraints::FreezePositionY),
                                   frozen(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(frozen(RigidbodyConstraints::FreezeRotationX),
                                    frozen(RigidbodyConstraints::FreezeRotationY),
                                    frozen(RigidbodyConstraints::FreezeRotationZ)));

    Vector3 position = t->Position();
    Quaternion rotation = t->Rotation();
    // The Bullet pose is that of the centre of mass. An unrotated object at y = 10 with its centre
    // 1 above it puts the body at y = 11.
    body.setWorldTransform(ToBt(position + rotation * com, rotation));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    // The world-space inertia depends on both the mass properties and the rotation, so it is
    // refreshed after both are set.
    body.updateInertiaTensor();
    // Past, current and written poses all start from the present one, so nothing blends from where
    // the body was before the rebuild.
    b->writtenPosition = b->previousPosition = b->currentPosition = position;
    b->writtenRotation = b->previousRotation = b->currentRotation = rotation;

    int group, mask;
    UpdateBodyFilter(b, group, mask);
    // Group and mask are fixed when a body is added, so a new filter takes effect only by removing
    // and adding it again.
    if (b->inDynamicsWorld) dynamicsWorld->removeRigidBody(&body);
    dynamicsWorld->addRigidBody(&body, group, mask);
    b->inDynamicsWorld = true;
    // Clears gravity the body may still hold from a time when it used it.
    if (!b->useGravity) body.setGravity(btVector3(0, 0, 0));
    if (b->isKinematic) {
        // Kinematic bodies must not fall asleep. The state is forced because an ordinary change
        // cannot leave DISABLE_DEACTIVATION, which matters when a body turns dynamic again.
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    WakeAround(body);
    // Hooks come last, when the body is complete and back in the world.
    ForEachHook([b](IPhysicsStepHook& h) { h.OnBodyRebuilt(*b); });
}

void PhysicsWorld::Flush() {
    // Rebuild calls hooks, and a hook that calls Flush must not start a second pass over the same
    // lists.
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
        // Unregister erases by registryIndex, so the indices must follow the new order.
        for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->registryIndex = static_cast<int>(i);
        bodiesUnsorted = false;
    }
    flushing = false;
}

} // namespace Engine
