/*
 * Keeps a body's settings and forwards them to its Bullet body once PhysicsWorld has one for it.
 * Changes to kinematic state, constraints or centre of mass invalidate the body in the world,
 * while mass, gravity and velocities go straight to Bullet. Drag and move targets are only stored,
 * and the next physics step picks them up. Pose getters and setters flush the world first, so that
 * queued changes can't leave them with an outdated centre of mass. Forces, torques and sleep calls
 * do nothing unless the body is simulated and dynamic.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

using namespace BulletConvert;

Rigidbody::Rigidbody() = default;

// Only settings are copied. Velocity, world link and Bullet objects keep their defaults, so a copy
// starts at rest and unregistered.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other), mass(other.mass), drag(other.drag), angularDrag(other.angularDrag),
      isKinematic(other.isKinematic), useGravity(other.useGravity), interpolation(other.interpolation),
      constraints(other.constraints), centerOfMass(other.centerOfMass), customCenterOfMass(other.customCenterOfMass) {}

// The world lists bodies by raw pointer and must drop this one before its memory goes.
Rigidbody::~Rigidbody() {
    if (world) world->Unregister(this);
}

// Both are needed: the Bullet body survives a disable, so its presence alone doesn't mean the
// component is in a world.
bool Rigidbody::Simulated() const { return world && body; }

void Rigidbody::SetMass(float value) {
    // Bullet treats a mass of zero as a static body, so the floor keeps a dynamic one movable.
    mass = Mathf::Max(value, 1e-7f);
    if (Simulated() && !isKinematic) {
        // Inertia grows linearly with mass, so no shape has to be measured again: a unit inertia
        // of 0.4 at mass 5 gives 2.
        body->setMassProps(mass, ToBt(unitInertia * mass));
        body->updateInertiaTensor();
    }
}

void Rigidbody::SetDrag(float value) { drag = Mathf::Max(0.f, value); }

void Rigidbody::SetAngularDrag(float value) { angularDrag = Mathf::Max(0.f, value); }

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic == value) return;
    isKinematic = value;
    if (world) world->Invalidate(this);
}

void Rigidbody::SetUseGravity(bool value) {
    if (useGravity == value) return;
    useGravity = value;
    if (!Simulated()) return;
    int flags = body->getFlags();
    // Without the flag, Bullet would put the world's gravity back on the body when it is added to
    // the world or the world's gravity changes.
    body->setFlags(value ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(value ? ToBt(world->Gravity()) : btVector3(0, 0, 0));
    // A sleeping body would otherwise stay hanging where it is.
    if (value) body->activate(true);
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints = value;
    if (world) world->Invalidate(this);
}

Vector3 Rigidbody::Velocity() const { return body ? FromBt(body->getLinearVelocity()) : velocity; }

void Rigidbody::SetVelocity(const Vector3& value) {
    velocity = value;
    if (!body) return;
    body->setLinearVelocity(ToBt(value));
    // Setting a zero velocity leaves a sleeping body asleep.
    if (!isKinematic && value.SqrMagnitude() > 0.f) body->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const { return body ? FromBt(body->getAngularVelocity()) : angularVelocity; }

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    angularVelocity = value;
    if (!body) return;
    body->setAngularVelocity(ToBt(value));
    if (!isKinematic && value.SqrMagnitude() > 0.f) body->activate(true);
}

Vector3 Rigidbody::CenterOfMass() const {
    // The automatic centre depends on the colliders, and changes to them may still be queued.
    if (world) world->Flush();
    return CurrentCenterOfMass();
}

void Rigidbody::SetCenterOfMass(const Vector3& value) {
    centerOfMass = value;
    customCenterOfMass = true;
    if (world) world->Invalidate(this);
}

void Rigidbody::ResetCenterOfMass() {
    customCenterOfMass = false;
    if (world) world->Invalidate(this);
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    if (!Simulated()) return GetTransform()->TransformPoint(CurrentCenterOfMass());
    world->Flush();
    return FromBt(body->getWorldTransform().getOrigin());
}

Vector3 Rigidbody::Position() const {
    if (!Simulated()) return GetTransform()->Position();
    world->Flush();
    const btTransform& pose = body->getWorldTransform();
    // The Bullet origin is the centre of mass, so the rotated offset is taken off to get the
    // transform's position.
    return FromBt(pose.getOrigin()) - RotationOf(pose) * CurrentCenterOfMass();
}

Quaternion Rigidbody::Rotation() const {
    if (!Simulated()) return GetTransform()->Rotation();
    world->Flush();
    return RotationOf(body->getWorldTransform());
}

void Rigidbody::SetPosition(const Vector3& value) {
    Transform* t = GetTransform();
    if (!Simulated()) {
        t->SetPosition(value);
        return;
    }
    world->Flush();
    // The rotation comes from the Bullet body, because the transform may be showing an
    // interpolated one.
    Quaternion rotation = Rotation();
    t->SetPositionAndRotation(value, rotation);
    // Setting the written pose keeps SyncBodies from seeing a teleport, and equal previous and
    // current poses keep OnInputUpdate from blending across the jump.
    writtenPosition = previousPosition = currentPosition = t->Position();
    writtenRotation = previousRotation = currentRotation = t->Rotation();
    body->setWorldTransform(ToBt(value + rotation * CurrentCenterOfMass(), rotation));
    body->setInterpolationWorldTransform(body->getWorldTransform());
    if (!isKinematic) body->activate(true);
}

void Rigidbody::SetRotation(const Quaternion& value) {
    Transform* t = GetTransform();
    if (!Simulated()) {
        t->SetRotation(value);
        return;
    }
    world->Flush();
    Vector3 position = Position();
    Quaternion rotation = value.Normalized();
    t->SetPositionAndRotation(position, rotation);
    writtenPosition = previousPosition = currentPosition = t->Position();
    writtenRotation = previousRotation = currentRotation = t->Rotation();
    // The body turns about its transform's position, so an offset centre of mass swings round to a
    // new place.
    body->setWorldTransform(ToBt(position + rotation * CurrentCenterOfMass(), rotation));
    body->setInterpolationWorldTransform(body->getWorldTransform());
    if (!isKinematic) body->activate(true);
}

void Rigidbody::MovePosition(const Vector3& position) {
    movePosition = position;
    hasMovePosition = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    moveRotation = rotation.Normalized();
    hasMoveRotation = true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!Simulated() || isKinematic) return;
    body->activate(true);
    btVector3 f = ToBt(force);
    switch (mode) {
    case ForceMode::Force: body->applyCentralForce(f); break;
    // Multiplying by mass cancels Bullet's division: an acceleration of 3 on mass 2 is applied as
    // force 6.
    case ForceMode::Acceleration: body->applyCentralForce(f * mass); break;
    case ForceMode::Impulse: body->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange:
        // Bullet's force and impulse calls apply the linear factor themselves; a velocity set
        // directly needs it here, or frozen axes would move.
        body->setLinearVelocity(body->getLinearVelocity() + f * body->getLinearFactor());
        break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(Rotation() * force, mode); }

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!Simulated() || isKinematic) return;
    body->activate(true);
    btVector3 t = ToBt(torque);
    switch (mode) {
    case ForceMode::Force: body->applyTorque(t); break;
    // Mass-free modes change the angular velocity directly (before the step, like a force would).
    case ForceMode::Acceleration: angularAcceleration += torque; break;
    case ForceMode::Impulse: body->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange:
        body->setAngularVelocity(body->getAngularVelocity() + t * body->getAngularFactor());
        break;
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) { AddTorque(Rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!Simulated() || isKinematic) return;
    world->Flush();
    body->activate(true);
    btVector3 f = ToBt(force);
    // Bullet expects the point relative to the centre of mass: (1, 2, 0) with the centre at (1, 0,
    // 0) gives the arm (0, 2, 0).
    btVector3 arm = ToBt(position) - body->getWorldTransform().getOrigin();
    switch (mode) {
    case ForceMode::Force: body->applyForce(f, arm); break;
    case ForceMode::Acceleration: body->applyForce(f * mass, arm); break;
    case ForceMode::Impulse: body->applyImpulse(f, arm); break;
    case ForceMode::VelocityChange: body->applyImpulse(f * mass, arm); break;
    }
}

void Rigidbody::Sleep() {
    if (!Simulated() || isKinematic) return;
    // Velocities are cleared first, so the body doesn't resume its old motion when woken.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (Simulated() && !isKinematic) body->activate(true);
}

// Kinematic bodies and those outside the simulation report false.
bool Rigidbody::IsSleeping() const { return Simulated() && !isKinematic && !body->isActive(); }

void Rigidbody::OnEnable() { PhysicsWorld::Current().Register(this); }

void Rigidbody::OnDisable() {
    if (world) world->Unregister(this);
}

} // namespace Engine
