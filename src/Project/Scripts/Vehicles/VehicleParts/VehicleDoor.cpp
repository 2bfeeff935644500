/*
 * Runs a door as a small state machine on top of a hinge joint. Open and Close set the state, the
 * motor direction and the bounce of the limits, while FixedUpdate watches the angle and finishes
 * the movement: it latches a door that reaches its frame and lets go of one that is fully open. A
 * collision in mid-movement also leaves the door hanging. Losing the joint ends all this and
 * detaches the door.
 */
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDoor.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

namespace NorvixGames::Vehicle {

namespace {
constexpr float LatchAngle = 5.f;
constexpr float ZoneMargin = 5.f;
constexpr float HandlePunchDegrees = 7.f;
constexpr float HandlePunchDuration = 0.4f;
constexpr float OpenBounciness = 0.1f;
constexpr float OpenBounceMinVelocity = 0.1f;
constexpr float AngularDamping = 10.f;
constexpr float RemoveDelay = 30.f;
} // namespace

// A copy finds its own body, joint and parts when created, and punches its own handle.
VehicleDoor::VehicleDoor(const VehicleDoor& other)
    : Behaviour(other), Side(other.Side), handle(other.handle), openAudio(other.openAudio),
      closeAudio(other.closeAudio), state(other.state) {}

void VehicleDoor::Awake() {
    mirror = GetComponentInChildren<VehicleSideMirror>();
    window = GetComponentInChildren<VehicleDoorWindow>();
    rigidBody = GetComponent<Engine::Rigidbody>();
    joint = GetComponent<Engine::HingeJoint>();
    if (rigidBody) rigidBody->SetAngularDrag(AngularDamping);
    // Never broken by force: the door comes off only when someone removes the joint.
    if (joint) {
        joint->SetBreakForce(Engine::Mathf::Infinity);
        joint->SetBreakTorque(Engine::Mathf::Infinity);
    }
    // Puts the motor on the closing side from the start. With the state still Closed, a door at
    // its frame latches without a sound.
    Close();
}

// A NaN would make every angle comparison false, so it is read as 0, the closed end.
float VehicleDoor::doorAngle() const {
    if (!joint) return 0.f;
    const float angle = joint->Angle();
    return std::isnan(angle) ? 0.f : angle;
}

// Mirrors the right door, so a larger result means further open on either side.
float VehicleDoor::OpeningAngle() const { return Side == DoorSide::Right ? -doorAngle() : doorAngle(); }

// For limits 0..70 a left door gives 70; for limits -70..0 a right door gives -70. A side value
// outside the enum is logged and gives 0.
float VehicleDoor::GetMaxAngle() const {
    const Engine::JointLimits limits = joint ? joint->Limits() : Engine::JointLimits{};
    switch (Side) {
    case DoorSide::Left: return limits.max - limits.min;
    case DoorSide::Right: return limits.min - limits.max;
    }
    Engine::Log::Error("Unknown door side " + std::to_string(static_cast<int>(Side)));
    return 0.f;
}

// Needs the joint, which FixedUpdate checks first. With limits 0..70 a left door is in the zone
// below 5; with -70..0 a right door is in it above -5.
bool VehicleDoor::InClosedZone() const {
    const Engine::JointLimits limits = joint->Limits();
    const float angle = doorAngle();
    return Side == DoorSide::Left ? angle < limits.min + ZoneMargin : angle > limits.max - ZoneMargin;
}

// The mirror case of InClosedZone: above 65 for a left door with limits 0..70, below -65 for a
// right door with -70..0. It needs the joint too.
bool VehicleDoor::InOpenZone() const {
    const Engine::JointLimits limits = joint->Limits();
    const float angle = doorAngle();
    return Side == DoorSide::Left ? angle > limits.max - ZoneMargin : angle < limits.min + ZoneMargin;
}

// A positive velocity opens the door on either side. Open and Close pass the motor's own force as
// the speed, and the absolute value here writes the same force back, so it survives repeated
// calls. With force 40, opening a right door sets target -40 and force 40, and closing it sets 40
// and 40.
void VehicleDoor::SetDoorVelocity(float velocity) {
    Engine::JointMotor motor = joint->Motor();
    motor.targetVelocity = Side == DoorSide::Right ? -velocity : velocity;
    motor.force = std::abs(velocity);
    joint->SetMotor(motor);
}

void VehicleDoor::SetBounciness(float bounciness, float minVelocity) {
    // The limits are read, changed and written back whole, which keeps the hinge's range.
    Engine::JointLimits limits = joint->Limits();
    limits.bounciness = bounciness;
    limits.bounceMinVelocity = minVelocity;
    joint->SetLimits(limits);
}

void VehicleDoor::SetMotorOn(bool on) {
    if (joint) joint->SetUseMotor(on);
}

void VehicleDoor::Open() {
    if (state != DoorStates::Closed || !joint) return;
    if (openAudio) openAudio->Play();
    if (handle) {
        // Ends a punch that is still running before its tween is replaced.
        handleTween.Kill();
        const float punch = Side == DoorSide::Right ? -HandlePunchDegrees : HandlePunchDegrees;
        handleTween =
            Engine::Tweens::PunchRotation(handle.Get(), Engine::Vector3::Up() * punch, HandlePunchDuration, 1, 1.f);
    }
    state = DoorStates::Opening;
    joint->SetUseMotor(true);
    SetDoorVelocity(joint->Motor().force);
    SetBounciness(OpenBounciness, OpenBounceMinVelocity);
}

void VehicleDoor::Close() {
    if (!joint) return;
    // Decided before the state changes, so the sound plays only on the change to Closed and not on
    // repeated calls. The motor stays on after latching and holds the door shut.
    const bool latched = OpeningAngle() < LatchAngle;
    if (latched && state != DoorStates::Closed && closeAudio) closeAudio->Play();
    state = latched ? DoorStates::Closed : DoorStates::Closing;
    joint->SetUseMotor(true);
    SetDoorVelocity(-joint->Motor().force);
    SetBounciness(0.f, 0.f);
}

// While the door is Closing this calls Open, which returns without effect until it has latched.
void VehicleDoor::Toggle() {
    if (state == DoorStates::Opened || state == DoorStates::Opening) Close();
    else Open();
}

void VehicleDoor::FixedUpdate() {
    if (!joint) {
        // Disabled first, so the detaching and its timer are run once rather than on every physics
        // step.
        SetEnabled(false);
        GetTransform()->SetParent(nullptr, true);
        Invoke("DisableSceneObject", RemoveDelay, [this] { DisableSceneObject(); });
        if (rigidBody) rigidBody->SetInterpolation(Engine::RigidbodyInterpolation::Interpolate);
        return;
    }
    // Latches a closing door, and also an open one that has swung back to its frame. Opening is
    // left out, or a door that has just started to open would be shut again.
    if (InClosedZone() && (state == DoorStates::Closing || state == DoorStates::Opened)) Close();
    if (InOpenZone() && state == DoorStates::Opening) state = DoorStates::Opened;
    if (state == DoorStates::Opened) SetMotorOn(false);
}

// Stops the motor so that it doesn't push against the obstacle. If this happens within the closed
// zone, the next FixedUpdate closes the door again.
void VehicleDoor::OnCollisionEnter(const Engine::Collision&) {
    if (state != DoorStates::Opening && state != DoorStates::Closing) return;
    SetMotorOn(false);
    state = DoorStates::Opened;
}

void VehicleDoor::DisableSceneObject() { GetSceneObject()->SetActive(false); }

} // namespace NorvixGames::Vehicle
