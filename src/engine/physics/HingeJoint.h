#pragma once
#include "engine/physics/Joint.h"

namespace Engine {

// Angles in degrees from the hinge's rest pose.
struct JointLimits {
    float min = 0.f;
    float max = 0.f;
    // 0 stops dead at a limit, 1 bounces back at nearly the arrival speed.
    float bounciness = 0.f;
    // Degrees per second below which an arrival does not bounce.
    float bounceMinVelocity = 0.2f;
};

struct JointMotor {
    // Degrees per second the motor turns the hinge toward.
    float targetVelocity = 0.f;
    // Newton metres the motor may apply.
    float force = 0.f;
    // Speeds the hinge up but never holds it back.
    bool freeSpin = false;
};

struct JointSpring {
    // Newton metres per degree away from `targetPosition`.
    float spring = 0.f;
    // Newton metres per degree per second of hinge speed.
    float damper = 0.f;
    float targetPosition = 0.f;
};

// A hinge about `Axis` through `Anchor` (both local to the joint's object). The angle is the turn
// of the joint's body about the axis relative to the connected body (or the world), 0 at the rest
// pose, positive the way Quaternion::AngleAxis turns.
class HingeJoint : public Joint {
public:
    // Degrees in -180..180.
    float Angle() const;
    // Degrees per second.
    float Velocity() const;

    bool UseLimits() const { return useLimits; }
    void SetUseLimits(bool value);
    JointLimits Limits() const { return limits; }
    void SetLimits(const JointLimits& value);
    bool UseMotor() const { return useMotor; }
    void SetUseMotor(bool value);
    JointMotor Motor() const { return motor; }
    void SetMotor(const JointMotor& value);
    bool UseSpring() const { return useSpring; }
    void SetUseSpring(bool value);
    JointSpring Spring() const { return spring; }
    void SetSpring(const JointSpring& value);

protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                        const btTransform& frameB) override;
    void BeforeSimulate(btTypedConstraint& constraint, float dt) override;

private:
    float RelativeSpeed() const; // radians per second

    JointLimits limits;
    JointMotor motor;
    JointSpring spring;
    bool useLimits = false;
    bool useMotor = false;
    bool useSpring = false;
    bool changed = true;
    float lastAngle = 0.f;
};

} // namespace Engine
