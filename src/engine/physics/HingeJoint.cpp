/*
 * Drives a Bullet hinge from limits, motor and spring settings given in degrees. Setters only
 * store values and raise a flag; BeforeSimulate pushes the settings into the constraint on each
 * call, applies the spring as torque and wakes the bodies after a change. It also records the
 * angle, which Angle falls back on while no constraint exists.
 */
#include "engine/physics/HingeJoint.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

namespace Engine {

namespace {

// Bullet hinges turn about the Z axis of their frame, which is column 2; body A's rotation takes
// it to world space.
btVector3 WorldAxis(btHingeConstraint& hinge) {
    return hinge.getRigidBodyA().getWorldTransform().getBasis() * hinge.getFrameOffsetA().getBasis().getColumn(2);
}

} // namespace

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                const btTransform& frameA, const btTransform& frameB) {
    // Makes the next BeforeSimulate wake both bodies for the new constraint.
    changed = true;
    return std::make_unique<btHingeConstraint>(a, b, frameA, frameB, false);
}

float HingeJoint::Angle() const {
    auto* hinge = static_cast<btHingeConstraint*>(Constraint());
    return hinge ? hinge->getHingeAngle() * Mathf::Rad2Deg : lastAngle;
}

float HingeJoint::Velocity() const { return RelativeSpeed() * Mathf::Rad2Deg; }


// Radians per second of body A relative to body B about the hinge axis; zero without a constraint.
float HingeJoint::RelativeSpeed() const {
    auto* hinge = static_cast<btHingeConstraint*>(Constraint());
    if (!hinge) return 0.f;
    btVector3 relative = hinge->getRigidBodyA().getAngularVelocity() - hinge->getRigidBodyB().getAngularVelocity();
    return relative.dot(WorldAxis(*hinge));
}

void HingeJoint::SetUseLimits(bool value) {
    useLimits = value;
    changed = true;
}

void HingeJoint::SetLimits(const JointLimits& value) {
    limits = value;
    changed = true;
}

void HingeJoint::SetUseMotor(bool value) {
    useMotor = value;
    changed = true;
}

void HingeJoint::SetMotor(const JointMotor& value) {
    motor = value;
    changed = true;
}

void HingeJoint::SetUseSpring(bool value) {
    useSpring = value;
    changed = true;
}

void HingeJoint::SetSpring(const JointSpring& value) {
    spring = value;
    changed = true;
}

void HingeJoint::BeforeSimulate(btTypedConstraint& constraint, float dt) {
    auto& hinge = static_cast<btHingeConstraint&>(constraint);
    float angle = hinge.getHingeAngle();
    lastAngle = angle * Mathf::Rad2Deg;
    float speed = RelativeSpeed();

    float low = Mathf::Clamp(Mathf::Min(limits.min, limits.max), -180.f, 180.f) * Mathf::Deg2Rad;
    float high = Mathf::Clamp(Mathf::Max(limits.min, limits.max), -180.f, 180.f) * Mathf::Deg2Rad;
    // A span of a full turn, such as -180 to 180, limits nothing and is treated as free.
    if (useLimits && high - low < 2.f * Mathf::PI - 1e-4f) {
        // Bullet's limit knows one bounce factor, a restitution that it scales down with its own
        // error correction, so bounciness is approximate. Slow arrivals do not bounce.
        bool bounces = Mathf::Abs(speed) * Mathf::Rad2Deg >= limits.bounceMinVelocity;
        hinge.setLimit(low, high, 0.9f, 0.3f, bounces ? Mathf::Clamp01(limits.bounciness) : 0.f);
    } else {
        // Bullet reads a lower limit above the upper one as no limit.
        hinge.setLimit(1.f, -1.f);
    }

    if (useMotor) {
        float target = motor.targetVelocity * Mathf::Deg2Rad;
        // Bullet's motor is capped by impulse per step: force 10 over 0.02 s allows 0.2.
        float impulse = Mathf::Max(0.f, motor.force) * dt;
        // With free spin, a hinge already turning the target's way at least as fast is left alone,
        // as the motor would brake it.
        bool coasting = motor.freeSpin && target * speed > 0.f && Mathf::Abs(speed) >= Mathf::Abs(target);
        hinge.enableAngularMotor(!coasting && impulse > 0.f, target, impulse);
    } else {
        hinge.enableMotor(false);
    }

    btRigidBody& a = hinge.getRigidBodyA();
    btRigidBody& b = hinge.getRigidBodyB();
    if (useSpring) {
        // Works in degrees: spring 2, target 30, angle 10, damper 0.5 and speed 20 give 40 - 10 =
        // 30.
        float torque = spring.spring * (spring.targetPosition - lastAngle) - spring.damper * speed * Mathf::Rad2Deg;
        btVector3 t = WorldAxis(hinge) * torque;
        a.applyTorque(t);
        // Zero inverse mass marks a body that torque cannot turn.
        if (b.getInvMass() > 0.f) b.applyTorque(-t);
        if (torque != 0.f) a.activate();
    }
    if (changed) {
        // Sleeping bodies would not respond to new settings, so both are woken once.
        a.activate(true);
        if (b.getInvMass() > 0.f) b.activate(true);
        changed = false;
    }
}

} // namespace Engine
