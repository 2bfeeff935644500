#pragma once
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class PhysicsWorld;
class Rigidbody;
class WheelRig;

// A wheel on a spring under the nearest enabled Rigidbody above it. Every physics step it casts a
// ray from its object's position down its object's -Y axis, as far as the suspension and the
// radius reach, pushes the body up with the spring and damper where it touches ground, and turns
// motor and brake torque into tyre forces, limited by the grip of the tyre under its load. The
// wheel's own object is the top of the suspension; the wheel hangs `SuspensionDistance` below it
// when nothing holds it up. Steering turns the wheel about its object's Y axis (degrees, positive
// to the right); the tyre rolls along its object's Z axis. The body's own colliders and triggers
// are not ground.
class WheelCollider : public Behaviour {
public:
    WheelCollider();
    WheelCollider(const WheelCollider& other);
    ~WheelCollider() override;

    float Radius() const { return radius; }
    void SetRadius(float value);
    float SuspensionDistance() const { return suspensionDistance; }
    void SetSuspensionDistance(float value);
    // Newtons per metre of compression.
    float Spring() const { return spring; }
    void SetSpring(float value);
    // Newtons per metre per second of compression speed.
    float Damper() const { return damper; }
    void SetDamper(float value);

    // Newton metres; negative drives backwards. Driving, braking less or steering wakes the body.
    float MotorTorque() const { return motorTorque; }
    void SetMotorTorque(float value);
    // Newton metres, never negative.
    float BrakeTorque() const { return brakeTorque; }
    void SetBrakeTorque(float value);
    float SteerAngle() const { return steerAngle; }
    void SetSteerAngle(float value);
    // Grip of the tyre as a share of its load, along the wheel and across it.
    float ForwardFriction() const { return forwardFriction; }
    void SetForwardFriction(float value);
    float SidewaysFriction() const { return sidewaysFriction; }
    void SetSidewaysFriction(float value);

    // State of the last physics step.
    bool IsGrounded() const { return grounded; }
    // Revolutions per minute, positive rolling forward.
    float Rpm() const { return rpm; }
    // Newtons the suspension pushed with (0 in the air).
    float SuspensionForce() const { return suspensionForce; }
    // Where the wheel's centre hangs below the object now, and its rotation (steering and roll).
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    // The body the wheel carries, or null while it carries none.
    Rigidbody* AttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class WheelRig;
    void ClearContact();
    void WakeBody() const;

    float radius = 0.5f;
    float suspensionDistance = 0.3f;
    float spring = 35000.f;
    float damper = 4500.f;
    float motorTorque = 0.f;
    float brakeTorque = 0.f;
    float steerAngle = 0.f;
    float forwardFriction = 1.f;
    float sidewaysFriction = 1.f;

    // Kept by the physics world; never copied.
    PhysicsWorld* world = nullptr;
    WheelRig* rig = nullptr;
    bool grounded = false;
    float suspensionLength = 0.3f;
    float suspensionForce = 0.f;
    float rpm = 0.f;
    float spinAngle = 0.f; // degrees
};

} // namespace Engine
