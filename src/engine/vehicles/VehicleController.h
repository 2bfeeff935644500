#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/IPhysicsStepHook.h"

namespace Engine {

class PhysicsWorld;
class Rigidbody;
class Transform;
class WheelCollider;

// One wheel of a vehicle: its physics wheel and the models the controller places on it every frame.
struct VehicleWheel {
    Ref<WheelCollider> wheelCollider;
    // Placed at the wheel's pose: steered, cambered and rolling.
    Ref<Transform> wheelModel;
    // Placed at the wheel's centre, steered and cambered but not rolling.
    Ref<Transform> caliper;
    // Degrees; positive tilts the top of the wheel away from the body.
    float camber = 0.f;

    bool IsGrounded() const;
};

// How the vehicle drives. Wheels ahead of the body's centre of mass are the front axle: they
// steer; the others are the rear axle, which the handbrake holds. "Front share" values split a
// quantity between the axles (0.5 is even) and then evenly between an axle's wheels.
struct VehicleTuning {
    // Engine and brakes.
    float maxDriveForce = 8000.f;   // newtons at full throttle, whole car, in first gear at peak torque
    float maxSpeed = 55.f;          // m/s beyond which the engine stops pushing forward
    float maxReverseSpeed = 12.f;   // m/s, backwards
    float maxBrakeForce = 15000.f;  // newtons at full brake, whole car
    float driveBalance = 0.5f;      // front share of the drive force
    float brakeBalance = 0.6f;      // front share of the brake force
    // Off the throttle in gear the engine holds the driven wheels back: this share of the gear's
    // full drive force at maxRpm, in proportion to the revolutions above idle. Rolling resistance
    // of the tyres comes on top.
    float engineBraking = 0.15f;

    // Engine and gearbox. The engine turns at the wheels' speed times the gear's ratio times the
    // final drive, never below idle; its torque is the curve's share of the peak (by rpm) and none
    // past maxRpm, so each gear tops out where the engine reaches it. The drive force scales with
    // the gear's ratio against first gear's. The gearbox shifts up past upshiftRpm and down below
    // downshiftRpm; it is in reverse (-1) while rolling or pulling backwards, in neutral (0) at rest.
    AnimationCurve engineTorqueCurve{{800.f, 0.6f}, {4000.f, 1.f}, {7000.f, 0.8f}};
    float idleRpm = 800.f;
    float maxRpm = 7000.f;
    float upshiftRpm = 6500.f;
    float downshiftRpm = 3000.f;
    std::vector<float> gearRatios{7.56f, 4.25f, 2.84f, 2.06f, 1.58f, 1.24f};
    float reverseRatio = 6.1f;
    float finalDrive = 3.5f;

    // Tyres. A tyre's grip is its load times the tyre friction times its axle's share (times 2,
    // so that an even balance leaves both axles at the tyre friction). Drive force beyond the grip
    // spins the wheel: it slips at maxDriveSlip m/s once the excess reaches driveForceToMaxSlip
    // newtons (in proportion below that), and the faster it slips against its sideways sliding,
    // the less it holds sideways: wheelspin lets the tail step out.
    float driveForceToMaxSlip = 1000.f;
    float maxDriveSlip = 2.f;
    float tireFriction = 1.f;
    float tireFrictionBalance = 0.5f;   // front share of the grip along the wheel
    float sidewaysFrictionMultiplier = 1.f;
    float handlingBias = 0.5f;          // front share of the grip across the wheel
    float maxHandbrakeRatio = 0.5f;     // at full handbrake: rear brake force as a share of
                                        // maxBrakeForce, and share of rear side grip lost

    // Body.
    float antiRoll = 0.5f;              // anti-roll bar stiffness as a share of the wheels' spring
    float aeroDrag = 0.2f;              // newtons per (m/s) squared, against the motion
    float aeroDownforce = 1.f;          // newtons per (m/s) squared of forward speed, downwards
    float aeroBalance = 0.5f;           // front share of the downforce

    // Steering (degrees).
    float maxSteerAngle = 35.f;

    // Driver aids.
    bool tractionControl = true;
    float tractionControlRatio = 0.7f;  // drive force at most this share of a tyre's grip
    bool brakeAssist = true;
    float brakeAssistRatio = 0.9f;      // brake force at most this share of a tyre's grip
    bool steeringLimit = true;
    float steeringLimitRatio = 0.4f;    // steering left at maxSpeed as a share of maxSteerAngle
    bool steeringAssist = true;
    float steeringAssistRatio = 0.5f;   // share of the body's slide angle steered into
};

// Drives a car: the component on its root, next to its Rigidbody, turning the driver's inputs
// into torques, brakes and steering of its wheels every physics step, and placing the wheel and
// caliper models every frame.
class VehicleController : public Behaviour, private IPhysicsStepHook {
public:
    VehicleController();
    VehicleController(const VehicleController& other);
    ~VehicleController() override;

    // -1..1; negative drives backwards.
    float ThrottleInput() const { return throttleInput; }
    void SetThrottleInput(float value);
    // 0..1.
    float BrakeInput() const { return brakeInput; }
    void SetBrakeInput(float value);
    float HandbrakeInput() const { return handbrakeInput; }
    void SetHandbrakeInput(float value);
    // -1..1; positive steers right.
    float SteerInput() const { return steerInput; }
    void SetSteerInput(float value);

    // Metres per second along the body's forward (Z) axis; negative backwards.
    float Speed() const;
    // Degrees the front wheels are steered now; positive right.
    float SteerAngle() const { return steerAngle; }
    // The gearbox: negative reverse, 0 neutral, else the forward gear from 1.
    int Gear() const { return gear; }
    float EngineRpm() const { return engineRpm; }

    std::vector<VehicleWheel>& Wheels() { return wheels; }
    const std::vector<VehicleWheel>& Wheels() const { return wheels; }
    VehicleWheel& AddWheel(WheelCollider* collider, Transform* model = nullptr, Transform* caliper = nullptr);

    VehicleTuning& Tuning() { return tuning; }
    const VehicleTuning& Tuning() const { return tuning; }
    void SetTuning(const VehicleTuning& value) { tuning = value; }

    // The Rigidbody on the controller's object.
    Rigidbody* GetRigidbody() const;
    // Puts the car upright where it is, facing its heading, at rest.
    void Reset();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnBeforeSimulate(float dt) override;
    void OnAfterSimulate(float) override {}
    void OnBodyLeaving(Rigidbody&) override {}
    void OnBodyRebuilt(Rigidbody&) override {}
    void OnWorldGone() override { world = nullptr; }
    void Shift(float speed);
    float GearRatio(int gearIndex) const;
    float RpmInGear(int gearIndex, float speed) const;
    float DriveForce(float speed) const;
    float EngineBrakeForce() const;
    void Drive(Rigidbody& body);
    void Steer(Rigidbody& body, float speed);
    void AntiRoll(Rigidbody& body);
    void Aerodynamics(Rigidbody& body, float speed);

    float throttleInput = 0.f;
    float brakeInput = 0.f;
    float handbrakeInput = 0.f;
    float steerInput = 0.f;
    std::vector<VehicleWheel> wheels;
    VehicleTuning tuning;

    PhysicsWorld* world = nullptr;
    mutable Ref<Rigidbody> body;
    float steerAngle = 0.f;
    int gear = 0;
    float engineRpm = 0.f;
    // Mean radius of the wheels, metres, for the engine's revolutions.
    float wheelRadius = 0.f;
    // Per wheel, this step: on the front axle, and its place in the body's frame.
    std::vector<char> front;
    std::vector<Vector3> mounts;
};

} // namespace Engine
