/*
 * Simulates a car's drivetrain, steering and body forces on top of wheel colliders. While enabled
 * it is hooked into the physics world, and before each step it measures the wheels, picks a gear,
 * and sets steer angles, friction, motor and brake torque per wheel, followed by anti-roll and
 * aerodynamic forces on the body. These stages share the gear, the mean wheel radius and the
 * per-wheel front and mount arrays, so their order matters. The input setters store values for the
 * next step, and LateUpdate places the visible wheels and calipers from the collider poses.
 */
#include "engine/vehicles/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace Engine {

namespace {

// Below this speed (m/s) the car is not sliding in any sense the steering assist cares about.
constexpr float AssistMinSpeed = 3.f;
// Sideways sliding (m/s) that a spinning tyre counts at least, so that a little spin does not take
// all its side grip at once.
constexpr float SpinSlipFloor = 0.5f;
// Below this speed (m/s) and pedal the gearbox rests in neutral.
constexpr float RestSpeed = 0.5f;
constexpr float PedalThreshold = 0.05f;
// Turns radians per second into revolutions per minute, about 9.55 per radian.
constexpr float RpmPerRadian = 60.f / (2.f * Mathf::PI);

float Share(float frontShare, bool isFront) { return 2.f * (isFront ? frontShare : 1.f - frontShare); }

} // namespace

bool VehicleWheel::IsGrounded() const { return wheelCollider && wheelCollider->IsGrounded(); }

// This reads tuning, so tuning must be declared before engineRpm in the class.
VehicleController::VehicleController() : engineRpm(tuning.idleRpm) {}

// The copy takes over inputs, wheels, tuning and steer angle. The world, the cached body and the
// gear are left to their own initialisers, so a copy does not inherit the hook registration; it
// registers itself in OnEnable.
VehicleController::VehicleController(const VehicleController& other)
    : Behaviour(other), IPhysicsStepHook(), throttleInput(other.throttleInput), brakeInput(other.brakeInput),
      handbrakeInput(other.handbrakeInput), steerInput(other.steerInput), wheels(other.wheels), tuning(other.tuning),
      steerAngle(other.steerAngle), engineRpm(other.tuning.idleRpm) {}

VehicleController::~VehicleController() {
    // The world was given a pointer to this object, so it must be dropped before the object goes.
    // OnDisable clears world, which avoids a second removal.
    if (world) world->RemoveStepHook(this);
}

// Inputs are clamped on entry because the force and steering formulas multiply by them directly.
void VehicleController::SetThrottleInput(float value) { throttleInput = Mathf::Clamp(value, -1.f, 1.f); }
void VehicleController::SetBrakeInput(float value) { brakeInput = Mathf::Clamp01(value); }
void VehicleController::SetHandbrakeInput(float value) { handbrakeInput = Mathf::Clamp01(value); }
void VehicleController::SetSteerInput(float value) { steerInput = Mathf::Clamp(value, -1.f, 1.f); }

Rigidbody* VehicleController::GetRigidbody() const {
    // Looked up on first use and again for as long as none is found.
    if (!body) body = GetSceneObject()->GetComponent<Rigidbody>();
    return body.Get();
}

float VehicleController::Speed() const {
    // Signed: negative while rolling backwards, and sideways motion does not count.
    Rigidbody* b = GetRigidbody();
    return b ? Vector3::Dot(b->Velocity(), GetTransform()->Forward()) : 0.f;
}

VehicleWheel& VehicleController::AddWheel(WheelCollider* collider, Transform* model, Transform* caliper) {
    VehicleWheel wheel;
    wheel.wheelCollider = collider;
    wheel.wheelModel = model;
    wheel.caliper = caliper;
    wheels.push_back(std::move(wheel));
    // The reference points into the vector, so a later AddWheel may invalidate it.
    return wheels.back();
}

void VehicleController::Reset() {
    Rigidbody* b = GetRigidbody();
    if (!b) return;
    const Transform* t = GetTransform();
    Vector3 forward = t->Forward();
    Vector3 heading(forward.x, 0.f, forward.z);
    // With a unit forward, this is a nose within about 0.6 degrees of vertical, whose flattened
    // direction is too short to give a reliable heading.
    if (heading.SqrMagnitude() < 1e-4f) {
        // Standing on its nose or its tail: the roof points where the nose was.
        Vector3 up = forward.y < 0.f ? t->Up() : -t->Up();
        heading = Vector3(up.x, 0.f, up.z);
    }
    // Normalizing needs a length, so a heading that is still empty falls back to world forward.
    if (heading.SqrMagnitude() < 1e-8f) heading = Vector3::Forward();
    b->SetRotation(Quaternion::LookRotation(heading.Normalized(), Vector3::Up()));
    b->SetVelocity(Vector3::Zero());
    b->SetAngularVelocity(Vector3::Zero());
    gear = 0;
    engineRpm = tuning.idleRpm;
}

void VehicleController::OnEnable() {
    world = &PhysicsWorld::Current();
    world->AddStepHook(this);
}

void VehicleController::OnDisable() {
    if (world) world->RemoveStepHook(this);
    world = nullptr;
    for (auto& w : wheels)
        if (WheelCollider* c = w.wheelCollider.Get()) {
            // Once the hook is gone nothing updates the torques, so the last drive and brake
            // values must not stay on the wheels.
            c->SetMotorTorque(0.f);
            c->SetBrakeTorque(0.f);
        }
}

void VehicleController::OnBeforeSimulate(float) {
    Rigidbody* b = GetRigidbody();
    if (!b || !b->BulletBody()) return;
    const Transform* t = GetTransform();
    Vector3 com = b->CenterOfMass();
    // Both arrays run parallel to wheels. An entry without a collider keeps 0 and a zero mount,
    // and the later loops skip it.
    front.assign(wheels.size(), 0);
    mounts.assign(wheels.size(), Vector3::Zero());
    float radii = 0.f;
    int counted = 0;
    for (size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider* c = wheels[i].wheelCollider.Get();
        if (!c) continue;
        mounts[i] = t->InverseTransformPoint(c->GetTransform()->Position());
        // Front means ahead of the centre of mass in body space, so moving the centre of mass past
        // a wheel changes its axle.
        front[i] = mounts[i].z > com.z;
        radii += c->Radius();
        ++counted;
    }
    wheelRadius = counted > 0 ? radii / static_cast<float>(counted) : 0.f;
    float speed = Speed();
    // Shift needs the wheel radius computed above, and Drive needs the gear chosen here.
    Shift(speed);
    Steer(*b, speed);
    Drive(*b);
    // Checked after Drive, which wakes the body when there is throttle, so a car pulling away gets
    // the remaining forces in the same step.
    if (b->IsSleeping()) return;
    AntiRoll(*b);
    Aerodynamics(*b, speed);
}

void VehicleController::Steer(Rigidbody& b, float speed) {
    float target = steerInput * tuning.maxSteerAngle;
    if (tuning.steeringLimit && tuning.maxSpeed > 0.f)
        target *= Mathf::Lerp(1.f, tuning.steeringLimitRatio, Mathf::Abs(speed) / tuning.maxSpeed);
    // Limited to forward motion: rolling backwards, the angle from nose to velocity nears 180
    // degrees and would swamp the driver's input.
    if (tuning.steeringAssist && speed > AssistMinSpeed) {
        // Steer into a slide: toward where the body is going rather than where it points.
        const Transform* t = GetTransform();
        Vector3 velocity = Vector3::ProjectOnPlane(b.Velocity(), t->Up());
        // Sliding 10 degrees off the nose with a ratio of 0.5 adds 5 degrees toward the slide.
        target += Vector3::SignedAngle(t->Forward(), velocity, t->Up()) * tuning.steeringAssistRatio;
    }
    // The assist is added on top of the input, so the sum is clamped again to the steering lock.
    steerAngle = Mathf::Clamp(target, -tuning.maxSteerAngle, tuning.maxSteerAngle);
    for (size_t i = 0; i < wheels.size(); ++i)
        if (WheelCollider* c = wheels[i].wheelCollider.Get()) c->SetSteerAngle(front[i] ? steerAngle : 0.f);
}

float VehicleController::GearRatio(int gearIndex) const {
    if (gearIndex < 0) return tuning.reverseRatio;
    if (gearIndex == 0 || tuning.gearRatios.empty()) return 0.f;
    // A gear beyond the table uses the last ratio.
    return tuning.gearRatios[static_cast<size_t>(std::min<int>(gearIndex, static_cast<int>(tuning.gearRatios.size())) - 1)];
}

float VehicleController::RpmInGear(int gearIndex, float speed) const {
    if (wheelRadius <= 0.f) return 0.f;
    // At 20 m/s on a 0.4 m wheel the wheel turns 50 rad/s, or about 477 rpm; a gear ratio of 2 and
    // a final drive of 4 make that about 3820. The absolute values let reverse work with either
    // sign of speed or ratio.
    return Mathf::Abs(speed) / wheelRadius * RpmPerRadian * Mathf::Abs(GearRatio(gearIndex)) * tuning.finalDrive;
}

void VehicleController::Shift(float speed) {
    int gears = static_cast<int>(tuning.gearRatios.size());
    auto rpmIn = [&](int g) { return RpmInGear(g, speed); };
    // Pulling back while still rolling forward faster than RestSpeed keeps a forward gear; reverse
    // comes in once the car has slowed.
    if (speed < -RestSpeed || (throttleInput < -PedalThreshold && speed < RestSpeed)) {
        gear = -1;
    } else if (gears > 0 && (speed > RestSpeed || throttleInput > PedalThreshold)) {
        // Coming from neutral or reverse starts at first. The loops may then pass several gears in
        // one step, so the gear fits the speed at once.
        gear = std::clamp(gear, 1, gears);
        while (gear < gears && rpmIn(gear) > tuning.upshiftRpm) ++gear;
        // The lower gear must not land past the upshift point, or the box would hunt.
        while (gear > 1 && rpmIn(gear) < tuning.downshiftRpm && rpmIn(gear - 1) < tuning.upshiftRpm) --gear;
    } else {
        gear = 0;
    }
    // Neutral has ratio 0 and so reads idle. There is no upper cap here; DriveForce does the
    // cutting off at maxRpm.
    engineRpm = Mathf::Max(tuning.idleRpm, rpmIn(gear));
}

// The force of the gear the throttle pulls in: pulling against the way the car rolls, the engine
// pushes through the first gear of the throttle's way.
float VehicleController::DriveForce(float speed) const {
    if (throttleInput == 0.f) return 0.f;
    float firstRatio = GearRatio(1);
    if (firstRatio <= 0.f) return 0.f;
    int pulling = throttleInput > 0.f ? (gear > 0 ? gear : 1) : -1;
    // The revolutions are held at idle or above, so a standing car still gets torque to pull away.
    float rpm = Mathf::Max(tuning.idleRpm, RpmInGear(pulling, speed));
    // The rev limit: no drive at or past maxRpm in the pulling gear.
    if (rpm >= tuning.maxRpm) return 0.f;
    float peak = 0.f;
    // The curve is used for its shape, relative to its highest key, so scaling all its values
    // leaves the force unchanged.
    for (const Keyframe& k : tuning.engineTorqueCurve.Keys()) peak = Mathf::Max(peak, k.value);
    if (peak <= 0.f) return 0.f;
    float torqueShare = Mathf::Max(0.f, tuning.engineTorqueCurve.Evaluate(rpm)) / peak;
    // Full throttle at peak torque in first gives maxDriveForce. A gear with half of first's ratio
    // gives half of that, and the throttle supplies the sign.
    return throttleInput * tuning.maxDriveForce * torqueShare * Mathf::Abs(GearRatio(pulling)) / firstRatio;
}

float VehicleController::EngineBrakeForce() const {
    if (throttleInput != 0.f || gear == 0 || tuning.engineBraking <= 0.f) return 0.f;
    const float firstRatio = GearRatio(1);
    const float span = tuning.maxRpm - tuning.idleRpm;
    if (firstRatio <= 0.f || span <= 0.f) return 0.f;
    const float revs = Mathf::Clamp01((engineRpm - tuning.idleRpm) / span);
    // With engineBraking 0.1, maxDriveForce 10000, a gear at half of first's ratio and revs
    // halfway up the range, this is 0.1 * 10000 * 0.5 * 0.5 = 250. It has no direction, as it is
    // applied as brake torque.
    return tuning.engineBraking * tuning.maxDriveForce * Mathf::Abs(GearRatio(gear)) / firstRatio * revs;
}

void VehicleController::Drive(Rigidbody& b) {
    int frontCount = 0, rearCount = 0;
    for (size_t i = 0; i < wheels.size(); ++i)
        if (wheels[i].wheelCollider) (front[i] ? frontCount : rearCount)++;
    float speed = Speed();
    float drive = DriveForce(speed);
    // The limits cut only force that would add to the excess speed; throttle against the motion
    // still works.
    if ((drive > 0.f && speed > tuning.maxSpeed) || (drive < 0.f && speed < -tuning.maxReverseSpeed)) drive = 0.f;
    // A car with wheels on one axle sends everything there, whatever the balance says.
    float frontDrive = rearCount == 0 ? 1.f : frontCount == 0 ? 0.f : Mathf::Clamp01(tuning.driveBalance);
    float frontBrake = rearCount == 0 ? 1.f : frontCount == 0 ? 0.f : Mathf::Clamp01(tuning.brakeBalance);
    float brake = brakeInput * tuning.maxBrakeForce;
    float handbrake = handbrakeInput * tuning.maxHandbrakeRatio;
    float engineBrake = EngineBrakeForce();
    Vector3 velocity = b.Velocity(), spin = b.AngularVelocity(), centre = b.WorldCenterOfMass();
    // Velocity of a point on the rigid body: that of the centre of mass plus the part from its
    // spin.
    auto velocityAt = [&](const Vector3& point) { return velocity + Vector3::Cross(spin, point - centre); };

    for (size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider* c = wheels[i].wheelCollider.Get();
        if (!c) continue;
        bool isFront = front[i];
        int axleCount = isFront ? frontCount : rearCount;
        float forwardGrip = tuning.tireFriction * Share(tuning.tireFrictionBalance, isFront);
        float sideGrip = tuning.tireFriction * tuning.sidewaysFrictionMultiplier * Share(tuning.handlingBias, isFront);
        // With full handbrake and a ratio of 0.8, the rear keeps 20 % of its side grip, which lets
        // the tail swing out.
        if (!isFront) sideGrip *= 1.f - handbrake;
        // With one axle there is nothing to balance against, so the plain friction replaces the
        // shares.
        if (frontCount == 0 || rearCount == 0) {
            forwardGrip = tuning.tireFriction;
            sideGrip = tuning.tireFriction * tuning.sidewaysFrictionMultiplier * (isFront ? 1.f : 1.f - handbrake);
        }
        c->SetForwardFriction(forwardGrip);
        c->SetSidewaysFriction(sideGrip);
        // The longitudinal force the tyre can carry now: friction times the load on its
        // suspension.
        float grip = forwardGrip * c->SuspensionForce();

        // A drive of 8000 with a front share of 0.25 gives two front wheels 1000 each and two rear
        // wheels 3000 each. The axle count includes this wheel, so it is at least 1.
        float force = drive * (isFront ? frontDrive : 1.f - frontDrive) / static_cast<float>(axleCount);
        if (tuning.tractionControl && c->IsGrounded()) {
            float limit = tuning.tractionControlRatio * grip;
            // The limit follows the wheel's load, so a lightly loaded wheel gets less force.
            force = Mathf::Clamp(force, -limit, limit);
        }
        c->SetMotorTorque(force * c->Radius());
        // Drive force beyond the grip spins the wheel; a spinning tyre holds less sideways.
        float excess = Mathf::Abs(force) - grip;
        if (excess > 0.f && c->IsGrounded() && tuning.driveForceToMaxSlip > 0.f) {
            float slip = Mathf::Max(0.f, tuning.maxDriveSlip) * Mathf::Clamp01(excess / tuning.driveForceToMaxSlip);
            float across = Vector3::Dot(velocityAt(c->GetTransform()->Position()), c->GetTransform()->Right());
            float sliding = across * across + SpinSlipFloor * SpinSlipFloor;
            // Replaces the side friction set above. With slip 5 and no sideways motion about 10 %
            // remains, as sqrt(0.25 / 25.25); sliding sideways at 5 m/s keeps about 71 %.
            c->SetSidewaysFriction(sideGrip * Mathf::Sqrt(sliding / (sliding + slip * slip)));
        }

        float braking = brake * (isFront ? frontBrake : 1.f - frontBrake) / static_cast<float>(axleCount);
        // The cap covers the pedal's share alone. Handbrake and engine braking are added
        // afterwards, so the handbrake can still exceed the rear grip.
        if (tuning.brakeAssist && c->IsGrounded()) braking = Mathf::Min(braking, tuning.brakeAssistRatio * grip);
        if (!isFront && rearCount > 0) braking += handbrake * tuning.maxBrakeForce / static_cast<float>(rearCount);
        // Engine braking reaches the wheels through the drivetrain, so it is split by the drive
        // balance and not the brake balance.
        braking += engineBrake * (isFront ? frontDrive : 1.f - frontDrive) / static_cast<float>(axleCount);
        c->SetBrakeTorque(braking * c->Radius());
    }
    if (throttleInput != 0.f) b.WakeUp();
}

// Each left wheel is paired with the right wheel of its axle nearest along the body; the bar
// pushes the more compressed side up and the other down.
void VehicleController::AntiRoll(Rigidbody& b) {
    if (tuning.antiRoll <= 0.f) return;
    auto compression = [](const WheelCollider& c) {
        Vector3 position;
        Quaternion rotation;
        c.GetWorldPose(position, rotation);
        // Travel used up: with a suspension distance of 0.3 and the wheel 0.1 from its mount, the
        // compression is 0.2.
        return c.SuspensionDistance() - Vector3::Distance(position, c.GetTransform()->Position());
    };
    for (size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider* left = wheels[i].wheelCollider.Get();
        if (!left || mounts[i].x >= 0.f) continue;
        WheelCollider* right = nullptr;
        float nearest = Mathf::Infinity;
        for (size_t j = 0; j < wheels.size(); ++j) {
            WheelCollider* c = wheels[j].wheelCollider.Get();
            // A partner must lie right of the centre line and on the same axle; a wheel exactly on
            // the centre line joins no pair.
            if (!c || mounts[j].x <= 0.f || front[j] != front[i]) continue;
            float d = Mathf::Abs(mounts[j].z - mounts[i].z);
            if (d < nearest) {
                nearest = d;
                right = c;
            }
        }
        // A wheel in the air has no ground to push against, so the bar acts only with both down.
        if (!right || !left->IsGrounded() || !right->IsGrounded()) continue;
        float stiffness = tuning.antiRoll * 0.5f * (left->Spring() + right->Spring());
        // With antiRoll 0.5, springs of 30000 and the left side 0.05 more compressed, the bar
        // lifts the left by 750 and presses the right by 750.
        float force = stiffness * (compression(*left) - compression(*right));
        if (Mathf::Abs(force) < 1.f) continue;
        b.AddForceAtPosition(left->GetTransform()->Up() * force, left->GetTransform()->Position());
        b.AddForceAtPosition(right->GetTransform()->Up() * -force, right->GetTransform()->Position());
    }
}

void VehicleController::Aerodynamics(Rigidbody& b, float speed) {
    Vector3 velocity = b.Velocity();
    float squared = velocity.SqrMagnitude();
    if (squared < 0.01f) return;
    // Velocity times its own length makes the drag grow with the square of the speed, against the
    // motion.
    if (tuning.aeroDrag > 0.f) b.AddForce(velocity * (-tuning.aeroDrag * Mathf::Sqrt(squared)));
    float downforce = tuning.aeroDownforce * speed * speed;
    if (downforce <= 0.f) return;
    const Transform* t = GetTransform();
    Vector3 frontPoint, rearPoint;
    int frontCount = 0, rearCount = 0;
    for (size_t i = 0; i < wheels.size(); ++i) {
        if (!wheels[i].wheelCollider) continue;
        if (front[i]) {
            frontPoint += mounts[i];
            ++frontCount;
        } else {
            rearPoint += mounts[i];
            ++rearCount;
        }
    }
    Vector3 down = -t->Up() * downforce;
    // Without two axles the balance has no points to act on, so the force goes to the body as a
    // whole.
    if (frontCount == 0 || rearCount == 0) {
        b.AddForce(down);
        return;
    }
    float balance = Mathf::Clamp01(tuning.aeroBalance);
    // The mean mount of each axle is the point of attack: a balance of 0.4 puts 40 % of the
    // downforce on the front.
    b.AddForceAtPosition(down * balance, t->TransformPoint(frontPoint / static_cast<float>(frontCount)));
    b.AddForceAtPosition(down * (1.f - balance), t->TransformPoint(rearPoint / static_cast<float>(rearCount)));
}

// Wheel models roll and steer with their wheels; calipers only steer.
namespace {

// Where a wheel part's parent sits, for placing parts at world poses through the parent's rotation
// and scale: for the rigid, evenly scaled trees of a car that is what inverting the parent's
// whole matrix gives, at a fraction of the cost.
struct PartFrame {
    const Transform* parent = nullptr;
    Quaternion toParent;
    Vector3 origin;
    float scale = 1.f;
    bool even = false;

    void Place(Transform& part, const Vector3& position, const Quaternion& rotation) {
        const Transform* p = part.Parent();
        if (!p) {
            part.SetPositionAndRotation(position, rotation);
            return;
        }
        // The frame is recomputed only when the parent pointer changes, so a PartFrame must not
        // outlive a movement of that parent.
        if (p != parent) {
            parent = p;
            const Vector3 s = p->LossyScale();
            // The shortcut divides by one scale, so the three axes must agree to about one part in
            // a million and not be near zero; other parents take the slower general path.
            even = std::abs(s.x - s.y) <= 1e-6f * std::abs(s.x) && std::abs(s.y - s.z) <= 1e-6f * std::abs(s.y) &&
                   std::abs(s.x) > 1e-12f;
            toParent = Quaternion::Inverse(p->Rotation());
            origin = p->Position();
            scale = s.x;
        }
        if (!even) part.SetPositionAndRotation(position, rotation);
        else part.SetLocalPositionAndRotation(toParent * (position - origin) / scale, toParent * rotation);
    }
};

} // namespace

void VehicleController::LateUpdate() {
    const Transform* t = GetTransform();
    const Quaternion toCar = Quaternion::Inverse(t->Rotation());
    const Vector3 carPosition = t->Position();
    const bool mirrored = t->LossyScale().x < 0.f;
    for (auto& wheel : wheels) {
        const WheelCollider* c = wheel.wheelCollider.Get();
        if (!c || (!wheel.wheelModel && !wheel.caliper)) continue;
        Vector3 position;
        Quaternion rolled;
        c->GetWorldPose(position, rolled);
        const Transform* mount = c->GetTransform();
        // The side of the car the wheel sits on, from its offset along the car's right.
        bool right = ((toCar * (mount->Position() - carPosition)).x > 0.f) != mirrored;
        // The wheel's orientation with steering but without roll, the base for both camber and
        // caliper.
        Quaternion steered = mount->Rotation() * Quaternion::AngleAxis(c->SteerAngle(), Vector3::Up());
        // The sign flips between the sides, so the same camber value leans left and right wheels
        // as mirror images.
        Quaternion tilted = steered * Quaternion::AngleAxis(right ? -wheel.camber : wheel.camber, Vector3::Forward());
        // Placing a part moves nothing above it, so its parent's frame holds for the next part.
        PartFrame frame;
        // Taking the steering out of the rolled pose leaves the roll alone, which is applied
        // inside the tilt so that the wheel spins about its cambered axle. Without camber the
        // result is the collider's own rotation.
        if (Transform* model = wheel.wheelModel.Get()) frame.Place(*model, position, tilted * (Quaternion::Inverse(steered) * rolled));
        if (Transform* caliper = wheel.caliper.Get()) frame.Place(*caliper, position, tilted);
    }
}

} // namespace Engine
