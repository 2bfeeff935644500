/*
 * Stores a wheel's settings and last contact state, and turns them into a world pose for display.
 * Setters clamp their input and wake the body when a change could set it moving. The body is
 * reached through the rig, so without one the wheel has no attached body and waking does nothing.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelRig.h"

namespace Engine {

WheelCollider::WheelCollider() = default;

// The copy starts without contact, its suspension fully extended.
WheelCollider::WheelCollider(const WheelCollider& other)
    : Behaviour(other), radius(other.radius), suspensionDistance(other.suspensionDistance), spring(other.spring),
      damper(other.damper), motorTorque(other.motorTorque), brakeTorque(other.brakeTorque),
      steerAngle(other.steerAngle), forwardFriction(other.forwardFriction), sidewaysFriction(other.sidewaysFriction),
      suspensionLength(other.suspensionDistance) {}

WheelCollider::~WheelCollider() {
    if (world) world->Unregister(this);
}

void WheelCollider::SetRadius(float value) { radius = Mathf::Max(0.001f, value); }

void WheelCollider::SetSuspensionDistance(float value) {
    suspensionDistance = Mathf::Max(0.f, value);
    // On the ground the length follows from the contact, so only a hanging wheel takes the new
    // distance at once.
    if (!grounded) suspensionLength = suspensionDistance;
}

void WheelCollider::SetSpring(float value) { spring = Mathf::Max(0.f, value); }

void WheelCollider::SetDamper(float value) { damper = Mathf::Max(0.f, value); }

// A resting body is woken by what could set it moving: drive, less brake, another steering angle.
void WheelCollider::SetMotorTorque(float value) {
    if (value == motorTorque) return;
    motorTorque = value;
    if (value != 0.f) WakeBody();
}

void WheelCollider::SetBrakeTorque(float value) {
    value = Mathf::Max(0.f, value);
    // The one percent margin ignores jitter: from 100, a drop to 99.5 wakes nothing, a drop to 98
    // does.
    bool eased = value < brakeTorque * 0.99f;
    brakeTorque = value;
    if (eased) WakeBody();
}

void WheelCollider::SetSteerAngle(float value) {
    bool turned = Mathf::Abs(value - steerAngle) > 0.01f;
    steerAngle = value;
    if (turned) WakeBody();
}

void WheelCollider::WakeBody() const {
    if (rig) rig->Body()->WakeUp();
}

void WheelCollider::SetForwardFriction(float value) { forwardFriction = Mathf::Max(0.f, value); }

void WheelCollider::SetSidewaysFriction(float value) { sidewaysFriction = Mathf::Max(0.f, value); }

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform* t = GetTransform();
    Quaternion mount = t->Rotation();
    // The wheel hangs below its mount along the mount's own down axis.
    position = t->Position() + mount * Vector3(0.f, -suspensionLength, 0.f);
    // Applied right to left: spin about the axle, then steering, then the mount. Swapping the
    // first two would tilt the steering axis as the wheel rolls.
    rotation = mount * Quaternion::AngleAxis(steerAngle, Vector3::Up()) * Quaternion::AngleAxis(spinAngle, Vector3::Right());
}

Rigidbody* WheelCollider::AttachedRigidbody() const { return rig ? rig->Body() : nullptr; }

void WheelCollider::ClearContact() {
    grounded = false;
    suspensionForce = 0.f;
    // With nothing underneath, the spring extends fully.
    suspensionLength = suspensionDistance;
}

void WheelCollider::OnEnable() { PhysicsWorld::Current().Register(this); }

void WheelCollider::OnDisable() {
    if (world) world->Unregister(this);
    rpm = 0.f;
}

} // namespace Engine
