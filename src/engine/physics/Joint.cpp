/*
 * Holds a hinge or other joint in the Bullet world as a constraint that comes and goes. Enabling
 * registers a step hook and builds nothing; each step without a constraint tries Connect, so a
 * joint waits until its bodies are in the world. Setters, rebuilt bodies and leaving bodies only
 * call Disconnect, and the next step connects again. After the simulation the feedback Bullet
 * wrote is compared with the limits, and Break ends the joint for good.
 */
#include "engine/physics/Joint.h"

#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/IJointBreakHandler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using namespace BulletConvert;

namespace {

// An orthonormal basis whose Z axis is `axis`.
btMatrix3x3 BasisAlong(const Vector3& axis) {
    // A zero axis falls back to Right, as it has no direction to normalize.
    Vector3 z = axis.SqrMagnitude() > 0.f ? axis.Normalized() : Vector3::Right();
    // Up is no use as reference when the axis is nearly vertical, since their cross product would
    // shrink toward zero.
    Vector3 reference = Mathf::Abs(z.y) < 0.9f ? Vector3::Up() : Vector3::Forward();
    Vector3 x = Vector3::Cross(reference, z).Normalized();
    Vector3 y = Vector3::Cross(z, x);
    // btMatrix3x3 takes its numbers row by row, so x, y and z end up as columns. Axis (1,0,0)
    // gives x = (0,0,-1) and y = (0,1,0).
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

// The pose of a body's object (not of its centre of mass) in the physics world.
btTransform ObjectPose(const btRigidBody& body, const Vector3& centerOfMass) {
    // Bullet places a body by its centre of mass. With that centre at (0,1,0) and an unrotated
    // body at (0,5,0), the object is at (0,4,0).
    return body.getWorldTransform() * btTransform(btMatrix3x3::getIdentity(), ToBt(-centerOfMass));
}

} // namespace

Joint::Joint() : feedback(std::make_unique<btJointFeedback>()) {}

// Copies settings only. The copy starts unbroken and without world, constraint or rest pose, and
// gets its own feedback.
Joint::Joint(const Joint& other)
    : Behaviour(other), IPhysicsStepHook(), connectedBody(other.connectedBody), connectsToBody(other.connectsToBody),
      anchor(other.anchor), axis(other.axis),
      breakForce(other.breakForce), breakTorque(other.breakTorque), feedback(std::make_unique<btJointFeedback>()) {}

Joint::~Joint() {
    Disconnect();
    if (world) world->RemoveStepHook(this);
}

Rigidbody* Joint::ConnectedBody() const { return connectedBody.Get(); }

void Joint::SetConnectedBody(Rigidbody* value) {
    connectedBody = value;
    connectsToBody = value != nullptr;
    ResetRestPose();
}

void Joint::SetAnchor(const Vector3& value) {
    anchor = value;
    ResetRestPose();
}

void Joint::SetAxis(const Vector3& value) {
    axis = value;
    ResetRestPose();
}

Rigidbody* Joint::OwnBody() const { return GetSceneObject()->GetComponent<Rigidbody>(); }

// Forgetting the rest pose is what sets this apart from a plain Disconnect, after which the old
// pose is used again.
void Joint::ResetRestPose() {
    hasRestPose = false;
    Disconnect();
}

void Joint::OnEnable() {
    if (broken) return;
    world = &PhysicsWorld::Current();
    world->AddStepHook(this);
}

// The world pointer is cleared last because Disconnect needs it to take the constraint out.
void Joint::OnDisable() {
    Disconnect();
    if (world) world->RemoveStepHook(this);
    world = nullptr;
}

// Returns without a constraint when a body is not ready; OnBeforeSimulate tries again next step.
void Joint::Connect() {
    Rigidbody* a = OwnBody();
    Rigidbody* b = connectedBody.Get();
    // Tells a destroyed partner from none at all: without this check the joint would fasten itself
    // to the world.
    if (connectsToBody && !b) return;
    if (!a || a == b || !a->inDynamicsWorld || a->world != world) return;
    if (b && (!b->inDynamicsWorld || b->world != world)) return;
    Vector3 comA = a->CurrentCenterOfMass();
    Vector3 comB = b ? b->CurrentCenterOfMass() : Vector3::Zero();
    btTransform poseA = ObjectPose(*a->body, comA);
    btTransform poseB = b ? ObjectPose(*b->body, comB) : btTransform::getIdentity();
    // Measured once and kept over reconnects, so bodies that moved while the joint was off are
    // drawn back to the old pose.
    if (!hasRestPose) {
        btTransform rest = poseB.inverse() * poseA;
        restPosition = FromBt(rest.getOrigin());
        restRotation = RotationOf(rest);
        hasRestPose = true;
    }
    btTransform restPose(ToBt(restRotation), ToBt(restPosition));
    // The body pose carries no scale, so the anchor is scaled here: (0,1,0) on an object of scale
    // 2 becomes (0,2,0).
    btTransform frameInObjectA(BasisAlong(axis), ToBt(Vector3::Scale(a->GetTransform()->LossyScale(), anchor)));
    // Carrying A's frame through the rest pose makes both frames coincide when the bodies stand in
    // it.
    btTransform frameInObjectB = restPose * frameInObjectA;
    btTransform frameA = btTransform(btMatrix3x3::getIdentity(), ToBt(-comA)) * frameInObjectA;
    btTransform frameB = btTransform(btMatrix3x3::getIdentity(), ToBt(-comB)) * frameInObjectB;
    pivotInA = FromBt(frameA.getOrigin());
    constraint = CreateConstraint(*a->body, b ? *b->body : btTypedConstraint::getFixedBody(), frameA, frameB);
    *feedback = btJointFeedback();
    constraint->setJointFeedback(feedback.get());
    constraint->enableFeedback(true);
    // The true turns off collisions between the two joined bodies.
    world->DynamicsWorld().addConstraint(constraint.get(), true);
    bodyA = a;
    bodyB = b;
    a->body->activate(true);
    if (b && !b->isKinematic) b->body->activate(true);
}

// Does nothing when not connected, so callers need not check. Bullet holds a raw pointer, hence
// removal from the world before the constraint is freed.
void Joint::Disconnect() {
    if (!constraint) return;
    if (world) world->DynamicsWorld().removeConstraint(constraint.get());
    constraint.reset();
    // A sleeping body would otherwise stay where the joint had held it.
    if (bodyA && bodyA->body) bodyA->body->activate(true);
    if (bodyB && bodyB->body && !bodyB->isKinematic) bodyB->body->activate(true);
    bodyA = bodyB = nullptr;
}

void Joint::OnBeforeSimulate(float dt) {
    if (broken) return;
    if (!constraint) Connect();
    if (!constraint) return;
    // Bullet lets a resting body sleep on even while a kinematic partner carries the joint away.
    btRigidBody& a = constraint->getRigidBodyA();
    btRigidBody& b = constraint->getRigidBodyB();
    const btTransform& pose = b.isKinematicObject() ? b.getWorldTransform() : a.getWorldTransform();
    if (a.isKinematicObject() || b.isKinematicObject()) {
        Vector3 position = FromBt(pose.getOrigin());
        Quaternion rotation = RotationOf(pose);
        // Waking only on a change lets the bodies fall asleep while the kinematic one stands
        // still.
        if (!(position == kinematicPosition) || rotation != kinematicRotation) {
            kinematicPosition = position;
            kinematicRotation = rotation;
            a.activate();
            b.activate();
        }
    }
    BeforeSimulate(*constraint, dt);
}

void Joint::OnAfterSimulate(float dt) {
    if (!constraint) return;
    btVector3 force = feedback->m_appliedForceBodyA;
    btVector3 torque = feedback->m_appliedTorqueBodyA;
    const btRigidBody& a = *bodyA->body;
    btVector3 pivot = a.getWorldTransform() * ToBt(pivotInA);
    // Takes out the force's own turn about the centre: 10 N along y at a pivot 2 m along x
    // accounts for 20 Nm about z.
    torque -= (pivot - a.getCenterOfMassPosition()).cross(force);
    currentForce = FromBt(force);
    currentTorque = FromBt(torque);
    float forceMagnitude = force.length();
    // Strictly greater, so a load equal to the limit holds, and the default Infinity is not passed
    // by a finite load.
    if (forceMagnitude > breakForce || torque.length() > breakTorque) Break(forceMagnitude);
}

void Joint::OnBodyLeaving(Rigidbody& body) {
    if (&body == bodyA || &body == bodyB) Disconnect();
}

// The rest pose survives, so the next step builds new frames around the old pose.
void Joint::OnBodyRebuilt(Rigidbody& body) {
    // The centre of mass may have moved, and the frames with it.
    if (&body == bodyA || &body == bodyB) Disconnect();
}

void Joint::OnWorldGone() {
    Disconnect();
    world = nullptr;
}

// Lets go before telling anyone, so handlers already see IsConnected as false.
void Joint::Break(float force) {
    Disconnect();
    broken = true;
    if (world) world->RemoveStepHook(this);
    // Handlers may add or destroy components, so the targets are collected first and held by Ref
    // instead of walking the live list.
    std::vector<Ref<Component>> targets;
    for (auto& component : GetSceneObject()->Components())
        if (dynamic_cast<IJointBreakHandler*>(component.get()) && component->IsAwake() && !component->IsDestroyed())
            targets.emplace_back(component.get());
    for (auto& target : targets) {
        auto* handler = dynamic_cast<IJointBreakHandler*>(target.Get());
        if (!handler) continue;
        // A throwing handler is logged, so the remaining ones are still told and the joint is
        // still destroyed.
        try {
            handler->OnJointBreak(force);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    Object::Destroy(this);
}

} // namespace Engine
