/*
 * Drives a complete car with fixed physics steps and checks its springs, drive, brakes, steering,
 * gears, wheel models and steering wheel through the speeds, poses and wheel readings they
 * produce. The base fixture places ground and car and waits for the suspension to settle, so tests
 * start from a parked car. They set inputs, which stay in force until changed, let time pass and
 * compare. Tests that need other tuning write it through a reference into the controller before
 * driving off. Three derived fixtures add parameters and one adds a steering wheel.
 */
#include "VehicleTestSupport.h"

#include "TestSupport/CaseName.h"

#include "engine/vehicles/VehicleVisualEffects.h"

using namespace Engine;
using namespace VehicleTestSupport;

namespace {

using TestSupport::PrintTo;

class VehicleControllerTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        MakeGround();
        car = MakeCar();
        // Lets the car drop onto its springs and come to rest; without this the first readings
        // would include the bounce.
        Seconds(2.f);
    }
    // One physics step per frame.
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest step count, since a quotient such as 0.1 / 0.02 may
        // fall just short of 5 in floating point and would be cut to 4.
        for (int i = 0; i < static_cast<int>(s / 0.02f + 0.5f); ++i) runtime->Step(0.02f);
    }
    // Heading in degrees. Tests compare it through DeltaAngle, because a heading slightly left of
    // zero may read as almost 360.
    float Yaw() const { return car.Root()->EulerAngles().y; }
    Car car;
};

TEST_F(VehicleControllerTest, ParkedCarRestsOnFourWheelsAtTheSpringsCompression) {
    EXPECT_EQ(car.GroundedWheels(), 4);
    EXPECT_NEAR(car.controller->Speed(), 0.f, 0.05f);
    EXPECT_EQ(car.audio->Gear(), 0);
    EXPECT_NEAR(car.audio->EngineRpm(), car.audio->IdleRpm(), 1.f);
    // Each spring carries a quarter of the weight.
    Vector3 position;
    Quaternion rotation;
    car.wheels[0]->GetWorldPose(position, rotation);
    // The suspension travel is 0.25, and what is missing between the mount and the wheel's centre
    // is the compression.
    float compression = 0.25f - Vector3::Distance(position, car.wheels[0]->GetTransform()->Position());
    // 1200 kg * 9.81 / 4 = 2943 N on a wheel; divided by the spring rate that is the expected
    // travel.
    EXPECT_NEAR(compression, 1200.f * 9.81f / 4.f / car.wheels[0]->Spring(), 0.01f);
    // The wheel's centre stands one radius, 0.35, above the ground.
    EXPECT_NEAR(position.y, 0.35f, 0.01f);
    EXPECT_NEAR(car.wheels[0]->SuspensionForce(), 1200.f * 9.81f / 4.f, 150.f);
    EXPECT_GT(car.Root()->Up().y, 0.999f);
}

TEST_F(VehicleControllerTest, HeldCarFallsAsleepAndWakesToTheThrottle) {
    car.controller->SetBrakeInput(1.f);
    // Turned wheels must not keep a standing car awake.
    car.controller->SetSteerInput(0.5f);
    Seconds(4.f);
    EXPECT_TRUE(car.body->IsSleeping());
    EXPECT_EQ(car.GroundedWheels(), 4);
    // Both inputs change while the body sleeps, so the controller itself has to wake it.
    car.controller->SetBrakeInput(0.f);
    car.controller->SetThrottleInput(1.f);
    Seconds(1.f);
    EXPECT_FALSE(car.body->IsSleeping());
    EXPECT_GT(car.controller->Speed(), 2.f);
}

TEST_F(VehicleControllerTest, ThrottleAcceleratesForwardThroughTheGears) {
    car.controller->SetThrottleInput(1.f);
    Seconds(1.f);
    float early = car.controller->Speed();
    EXPECT_GT(early, 2.f);
    // The gear is checked this early because the car has left first by the end of the test.
    EXPECT_EQ(car.audio->Gear(), 1);
    Seconds(3.f);
    float later = car.controller->Speed();
    EXPECT_GT(later, early + 5.f);
    EXPECT_GT(car.Root()->Position().z, 15.f);
    EXPECT_NEAR(car.Root()->Position().x, 0.f, 0.3f);
    EXPECT_NEAR(Mathf::DeltaAngle(Yaw(), 0.f), 0.f, 2.f);
    EXPECT_EQ(car.GroundedWheels(), 4);
    EXPECT_GT(car.Root()->Up().y, 0.99f);
    EXPECT_GT(car.audio->Gear(), 1);
    EXPECT_GT(car.audio->EngineRpm(), car.audio->IdleRpm());
    // The wheels roll forward at the ground speed.
    EXPECT_NEAR(car.wheels[2]->Rpm(), later / 0.35f * 60.f / (2.f * Mathf::PI), 30.f);
}

TEST_F(VehicleControllerTest, BrakeStopsTheCarSoonerThanRolling) {
    car.controller->SetThrottleInput(1.f);
    Seconds(3.f);
    float start = car.controller->Speed();
    // Stops the test here if the car is too slow, as the losses measured below would then say
    // little.
    ASSERT_GT(start, 10.f);
    car.controller->SetThrottleInput(0.f);
    Seconds(1.f);
    float rolled = car.controller->Speed();
    EXPECT_LT(rolled, start);
    // Rolling for a second may cost up to 3 m/s, while braking for the same time must cost more
    // than 5. The gap between the two keeps the comparison clear.
    EXPECT_GT(rolled, start - 3.f);

    car.controller->SetBrakeInput(1.f);
    Seconds(1.f);
    EXPECT_LT(car.controller->Speed(), rolled - 5.f);
    Seconds(3.f);
    EXPECT_NEAR(car.controller->Speed(), 0.f, 0.1f);
    // Braking in a straight line must not swing the car round.
    EXPECT_NEAR(Mathf::DeltaAngle(Yaw(), 0.f), 0.f, 3.f);
    EXPECT_EQ(car.GroundedWheels(), 4);
    // Held by the brake, the car stays.
    float z = car.Root()->Position().z;
    Seconds(1.f);
    EXPECT_NEAR(car.Root()->Position().z, z, 0.02f);
}

TEST_F(VehicleControllerTest, OffTheThrottleTheCarSlowsByRollingResistanceAndEngineBrakingToAStop) {
    car.controller->SetThrottleInput(1.f);
    Seconds(3.f);
    const float start = car.controller->Speed();
    ASSERT_GT(start, 10.f);
    car.controller->SetThrottleInput(0.f);
    Seconds(5.f);
    const float coasted = car.controller->Speed();
    EXPECT_LT(coasted, start - 2.5f) << "from " << start;
    // The two bounds enclose the loss over five seconds: more than 2.5 m/s, so there is real drag,
    // but less than 8.
    EXPECT_GT(coasted, start - 8.f) << "coasting is no braking";
    // Long enough to reach a full stop, which shows that the drag does not fade out at low speed
    // and leave the car creeping.
    Seconds(40.f);
    EXPECT_NEAR(car.controller->Speed(), 0.f, 0.1f);
    EXPECT_NEAR(Mathf::DeltaAngle(Yaw(), 0.f), 0.f, 3.f);
}

TEST_F(VehicleControllerTest, SteeringTurnsTheCarTheWayItSteers) {
    car.controller->SetThrottleInput(0.5f);
    Seconds(1.f);
    car.controller->SetSteerInput(1.f);
    Seconds(0.2f);
    // The angle builds up within 0.2 s but may not pass the tuned maximum.
    EXPECT_GT(car.controller->SteerAngle(), 10.f);
    EXPECT_LE(car.controller->SteerAngle(), car.controller->Tuning().maxSteerAngle);
    EXPECT_NEAR(car.wheels[0]->SteerAngle(), car.controller->SteerAngle(), 1e-4f);
    // The front pair, wheels 0 and 1, steers; the rear pair stays straight.
    EXPECT_EQ(car.wheels[2]->SteerAngle(), 0.f);
    Seconds(2.f);
    // Steering right turns the nose toward +x.
    EXPECT_GT(Mathf::DeltaAngle(0.f, Yaw()), 45.f);
    EXPECT_GT(car.Root()->Position().x, 1.f);
    EXPECT_GT(car.Root()->Up().y, 0.97f);

    car.controller->SetSteerInput(-1.f);
    Seconds(0.2f);
    EXPECT_LT(car.controller->SteerAngle(), -10.f);
    // The car is already turned, so the left turn is measured from this heading and not from zero.
    float yaw = Yaw();
    Seconds(2.f);
    EXPECT_LT(Mathf::DeltaAngle(yaw, Yaw()), -30.f);
}

TEST_F(VehicleControllerTest, NegativeThrottleReversesInReverseGear) {
    car.controller->SetThrottleInput(-1.f);
    Seconds(2.f);
    EXPECT_LT(car.controller->Speed(), -2.f);
    EXPECT_LT(car.Root()->Position().z, -1.f);
    EXPECT_EQ(car.audio->Gear(), -1);
    EXPECT_GT(car.audio->EngineRpm(), car.audio->IdleRpm());
    EXPECT_LT(car.wheels[0]->Rpm(), 0.f);
    Seconds(4.f);
    // Six seconds in all are enough to show that reverse has its own speed limit; half a metre per
    // second of overshoot is allowed.
    EXPECT_GE(car.controller->Speed(), -car.controller->Tuning().maxReverseSpeed - 0.5f);
}

TEST_F(VehicleControllerTest, HandbrakeHoldsTheRearWheels) {
    car.controller->Tuning().engineBraking = 0.f; // the handbrake's own share only
    car.controller->SetThrottleInput(1.f);
    Seconds(2.f);
    // The throttle is released first, so the loss of speed is not a contest between engine and
    // handbrake.
    car.controller->SetThrottleInput(0.f);
    car.controller->SetHandbrakeInput(1.f);
    float start = car.controller->Speed();
    Seconds(1.f);
    EXPECT_LT(car.controller->Speed(), start - 2.f);
    // Exactly zero: the rear wheel is locked, not just slowed. The front wheel gets no brake
    // torque at all.
    EXPECT_EQ(car.wheels[2]->Rpm(), 0.f);
    EXPECT_GT(car.wheels[2]->BrakeTorque(), 0.f);
    EXPECT_EQ(car.wheels[0]->BrakeTorque(), 0.f);
}

TEST_F(VehicleControllerTest, EachHigherGearPullsLess) {
    car.controller->SetThrottleInput(1.f);
    // Mean acceleration per gear, over the steps spent wholly in it.
    float gained[7] = {}, time[7] = {};
    // Stops on reaching fifth, so gears 1 to 4 are measured. The 1000 steps, 20 s, end the loop if
    // the car does not get there.
    for (int i = 0; i < 1000 && car.controller->Gear() < 5; ++i) {
        int gear = car.controller->Gear();
        float before = car.controller->Speed();
        Seconds(0.02f);
        // A step in which the gear changes mixes the pull of two gears and is left out.
        if (gear > 0 && car.controller->Gear() == gear) {
            gained[gear] += car.controller->Speed() - before;
            time[gear] += 0.02f;
        }
    }
    ASSERT_EQ(car.controller->Gear(), 5);
    for (int gear = 2; gear <= 4; ++gear) {
        // The mean needs enough steps behind it; this also keeps the division away from a time of
        // zero.
        ASSERT_GT(time[gear], 0.1f) << "gear " << gear;
        EXPECT_LT(gained[gear] / time[gear], gained[gear - 1] / time[gear - 1]) << "gear " << gear;
    }
}

struct ShiftCase {
    const char* name;
    float upshiftRpm, downshiftRpm;
};

// The parameter comes in through WithParamInterface, because the base fixture is already a gtest
// fixture and TestWithParam would bring in a second one.
class GearShiftTest : public VehicleControllerTest, public ::testing::WithParamInterface<ShiftCase> {};

// Up through the gears under full throttle, then down through them under the brake: every shift
// happens where the revolutions cross the shift points.
TEST_P(GearShiftTest, ShiftsUpAndDownByTheRevolutions) {
    const ShiftCase& c = GetParam();
    // A reference into the controller, so the new shift points apply to the car that is already
    // standing there.
    VehicleTuning& tuning = car.controller->Tuning();
    tuning.upshiftRpm = c.upshiftRpm;
    tuning.downshiftRpm = c.downshiftRpm;
    int ups = 0, downs = 0;
    // Compares gear and revolutions before and after each step to catch a shift in the step where
    // it happens.
    auto run = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            int gear = car.controller->Gear();
            float rpm = car.controller->EngineRpm();
            Seconds(0.02f);
            int now = car.controller->Gear();
            // Leaving neutral is not an upshift, hence the test for a gear above 0.
            if (gear > 0 && now > gear) {
                ++ups;
                // The reading is from the step before the shift, so it lies just under the shift
                // point: between 6100 and 6500 for the default case. After the shift it must be
                // under the point as well, or the box would shift again.
                EXPECT_GT(rpm, c.upshiftRpm - 400.f) << "up from " << gear;
                EXPECT_LT(rpm, c.upshiftRpm) << "up from " << gear;
                EXPECT_LT(car.controller->EngineRpm(), c.upshiftRpm) << "up from " << gear;
            } else if (now > 0 && now < gear) {
                ++downs;
                // The revs after the step belong to the lower gear, so they are converted back to
                // the gear just left. With ratios of 2.5 for the old gear and 4 for the new one,
                // 4800 becomes 4800 * 2.5 / 4 = 3000.
                EXPECT_LT(car.controller->EngineRpm() * tuning.gearRatios[static_cast<size_t>(gear - 1)] /
                              tuning.gearRatios[static_cast<size_t>(now - 1)],
                          c.downshiftRpm + 1.f)
                    << "down from " << gear;
            }
        }
    };
    car.controller->SetThrottleInput(1.f);
    run(400);
    EXPECT_GE(ups, 3);
    // Taken before the throttle closes, as the number of downshifts is judged against it.
    int top = car.controller->Gear();
    car.controller->SetThrottleInput(0.f);
    car.controller->SetBrakeInput(0.3f);
    run(600);
    // Going from the top gear to first takes top - 1 shifts, and the test accepts one fewer. The
    // last change, into neutral, is not counted.
    EXPECT_GE(downs, top - 2);
    EXPECT_EQ(car.controller->Gear(), 0);
    EXPECT_NEAR(car.controller->EngineRpm(), tuning.idleRpm, 1.f);
    EXPECT_EQ(car.audio->Gear(), 0);
}

// The second pair differs from the first so that fixed shift points could not pass both.
INSTANTIATE_TEST_SUITE_P(Points, GearShiftTest,
                         ::testing::Values(ShiftCase{"Default", 6500.f, 3000.f}, ShiftCase{"Early", 4500.f, 2000.f}),
                         TestSupport::CaseName());

// The throttle is 1 or -1 and so also gives the direction of travel.
struct TopSpeedCase {
    const char* name;
    float throttle, ratio, finalDrive;
};

class TopSpeedTest : public VehicleControllerTest, public ::testing::WithParamInterface<TopSpeedCase> {};

// With the speed limits out of the way, a one-gear car tops out where its engine reaches the rev
// limit: in reverse too.
TEST_P(TopSpeedTest, TopSpeedIsWhereTheGearingMeetsTheRevLimit) {
    const TopSpeedCase& c = GetParam();
    VehicleTuning& tuning = car.controller->Tuning();
    // Far above what the gearing allows, so the rev limit is what stops the car.
    tuning.maxSpeed = tuning.maxReverseSpeed = 1000.f;
    // With one gear there is nothing to shift into, and the engine stays at its limit.
    tuning.gearRatios = {c.ratio};
    tuning.reverseRatio = c.ratio;
    tuning.finalDrive = c.finalDrive;
    car.controller->SetThrottleInput(c.throttle);
    // Long enough to reach the limit, short enough to stay on the ground.
    Seconds(7.f);
    // Engine revs divided by both ratios give wheel revs, which become radians per second and then
    // metres per second with the 0.35 radius. If maxRpm were 7000, ratios of 4 and 3.5 would give
    // 500 wheel revs per minute, or 18.3 m/s.
    float limit = tuning.maxRpm / (c.ratio * c.finalDrive) * 2.f * Mathf::PI / 60.f * 0.35f;
    // In reverse both factors are negative, so the comparison works on a positive speed either
    // way.
    float speed = c.throttle * car.controller->Speed();
    EXPECT_GT(speed, limit - 1.f);
    EXPECT_LT(speed, limit + 0.3f);
    EXPECT_EQ(car.controller->Gear(), c.throttle > 0.f ? 1 : -1);
    EXPECT_NEAR(car.controller->EngineRpm(), tuning.maxRpm, 150.f);
    EXPECT_EQ(car.audio->Gear(), car.controller->Gear());
}

// The two middle cases share their gear ratio and differ in the final drive, which shows that both
// ratios count.
INSTANTIATE_TEST_SUITE_P(Gearing, TopSpeedTest,
                         ::testing::Values(TopSpeedCase{"ShortForward", 1.f, 4.f, 3.5f},
                                           TopSpeedCase{"LongForward", 1.f, 2.5f, 3.5f},
                                           TopSpeedCase{"ShortFinalDrive", 1.f, 2.5f, 5.f},
                                           TopSpeedCase{"Reverse", -1.f, 5.f, 3.5f}),
                         TestSupport::CaseName());

// tailSteps is the expected outcome; the other two settings decide how far the driven wheels may
// spin.
struct SpinCase {
    const char* name;
    bool tractionControl;
    float maxDriveSlip;
    bool tailSteps;
};

class WheelspinTest : public VehicleControllerTest, public ::testing::WithParamInterface<SpinCase> {};

// A powerful rear-driven car turning under full throttle: only a spinning rear lets go sideways.
TEST_P(WheelspinTest, SpinningRearWheelsLetTheTailStepOut) {
    const SpinCase& c = GetParam();
    VehicleTuning& tuning = car.controller->Tuning();
    tuning.maxDriveForce = 20000.f;
    // Puts nearly all of the drive on the rear wheels.
    tuning.driveBalance = 0.05f;
    tuning.tractionControl = c.tractionControl;
    tuning.maxDriveSlip = c.maxDriveSlip;
    // Off, so that the assist has no share in the angle measured.
    tuning.steeringAssist = false;
    // Gets the car moving gently first, so that the full throttle meets a rolling car that is then
    // steered.
    car.controller->SetThrottleInput(0.3f);
    Seconds(1.5f);
    car.controller->SetThrottleInput(1.f);
    car.controller->SetSteerInput(0.6f);
    float widest = 0.f;
    for (int i = 0; i < 60; ++i) {
        Seconds(0.02f);
        Vector3 velocity = car.body->Velocity();
        // Near standstill the direction of the velocity is mostly noise. Above 2 m/s the angle
        // between nose and travel shows how far the tail has stepped out, to either side.
        if (velocity.Magnitude() > 2.f)
            widest = Mathf::Max(widest, Mathf::Abs(Vector3::SignedAngle(car.Root()->Forward(), velocity, Vector3::Up())));
    }
    // The limits lie well apart, 8 and 20 degrees, so a half-hearted slide fails in both kinds of
    // case.
    if (c.tailSteps) EXPECT_GT(widest, 20.f);
    else EXPECT_LT(widest, 8.f);
}

// The first case allows slip but has traction control on, the second has it off but allows no
// slip. The tail may step out just where both permit it.
INSTANTIATE_TEST_SUITE_P(Sets, WheelspinTest,
                         ::testing::Values(SpinCase{"TractionControl", true, 11.f, false},
                                           SpinCase{"NoSlip", false, 0.f, false},
                                           SpinCase{"DriftSlip", false, 11.f, true}),
                         TestSupport::CaseName());

TEST_F(VehicleControllerTest, ResetPutsAnOverturnedCarUprightAtRestWhereItIs) {
    car.controller->SetThrottleInput(1.f);
    Seconds(1.f);
    car.controller->SetThrottleInput(0.f);
    // Rolled by 170 degrees, almost onto its roof, with a heading of 30 that the reset has to
    // keep.
    car.body->SetRotation(Quaternion::Euler(0.f, 30.f, 170.f));
    car.body->SetAngularVelocity({1.f, 2.f, 3.f});
    Vector3 where = car.body->Position();
    car.controller->Reset();
    // Checked without a step in between, so the reset has to take effect at once and not at the
    // next physics step.
    EXPECT_GT(car.Root()->Up().y, 0.9999f);
    EXPECT_NEAR(Mathf::DeltaAngle(Yaw(), 30.f), 0.f, 0.1f);
    EXPECT_EQ(car.body->Velocity(), Vector3::Zero());
    EXPECT_EQ(car.body->AngularVelocity(), Vector3::Zero());
    EXPECT_NEAR(Vector3::Distance(car.body->Position(), where), 0.f, 1e-4f);
    // The car must also come to rest on its wheels again from the pose it was given.
    Seconds(2.f);
    EXPECT_EQ(car.GroundedWheels(), 4);
    EXPECT_GT(car.Root()->Up().y, 0.999f);
}

TEST_F(VehicleControllerTest, WheelModelsRollAndCaliperOnlySteer) {
    // Given to one front wheel, so the other one serves as the comparison at the end.
    car.controller->Wheels()[1].camber = 5.f;
    car.controller->SetThrottleInput(0.5f);
    car.controller->SetSteerInput(0.5f);
    Seconds(0.5f);
    Vector3 position;
    Quaternion rotation;
    car.wheels[1]->GetWorldPose(position, rotation);
    EXPECT_NEAR(Vector3::Distance(car.models[1]->Position(), position), 0.f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(car.calipers[1]->Position(), position), 0.f, 1e-4f);
    Quaternion spinBefore = car.models[3]->Rotation();
    Seconds(0.1f);
    // The model rolls, the caliper does not.
    EXPECT_GT(Quaternion::Angle(spinBefore, car.models[3]->Rotation()), 5.f);
    Vector3 axle = car.calipers[3]->Right();
    // Both parts share the axle direction: the model turns about it and the caliper does not.
    EXPECT_NEAR(Vector3::Dot(axle, car.models[3]->Right()), 1.f, 1e-3f);
    // The front caliper turns with the steering; the right wheel's camber tilts its top outward.
    Vector3 steered = car.calipers[1]->Forward();
    float yawOfWheel = Vector3::SignedAngle(car.Root()->Forward(), steered, car.Root()->Up());
    EXPECT_NEAR(yawOfWheel, car.controller->SteerAngle(), 0.5f);
    Vector3 top = car.calipers[1]->Up();
    // The caliper's up direction leans by the camber, so its sideways part is sin 5 degrees, about
    // 0.087. The wheel without camber shows none.
    EXPECT_NEAR(Vector3::Dot(top, car.Root()->Right()), std::sin(5.f * Mathf::Deg2Rad), 0.02f);
    EXPECT_NEAR(Vector3::Dot(car.calipers[0]->Up(), car.Root()->Right()), 0.f, 0.01f);
}

// Wheel parts kept under a scaled holder still land on the wheel's pose, evenly scaled or not.
TEST_F(VehicleControllerTest, WheelPartsUnderAScaledHolderLandOnTheWheelPose) {
    // Doubled, mirrored and shrunk or stretched unevenly. The negative scale matters because it
    // turns the axes round, and the uneven one because it would skew a rotated child.
    const Vector3 scales[] = {{2.f, 2.f, 2.f}, {-1.5f, -1.5f, -1.5f}, {1.f, 2.f, 0.5f}};
    for (int i = 0; i < 3; ++i) {
        auto* holder = SceneObject::Create("holder", car.root)->GetTransform();
        holder->SetLocalPosition({0.3f, 0.2f, -0.1f});
        holder->SetLocalRotation(Quaternion::Euler(0.f, 20.f * static_cast<float>(i), 0.f));
        holder->SetLocalScale(scales[i]);
        // Reparented before the drive, so the poses compared below were written with the holder in
        // place.
        car.models[i]->SetParent(holder);
        car.calipers[i]->SetParent(holder);
    }
    car.controller->SetThrottleInput(0.5f);
    car.controller->SetSteerInput(0.5f);
    Seconds(0.5f);
    for (int i = 0; i < 3; ++i) {
        Vector3 position;
        Quaternion rolled;
        car.wheels[i]->GetWorldPose(position, rolled);
        EXPECT_NEAR(Vector3::Distance(car.models[i]->Position(), position), 0.f, 1e-4f) << "scale " << scales[i];
        EXPECT_NEAR(Vector3::Distance(car.calipers[i]->Position(), position), 0.f, 1e-4f) << "scale " << scales[i];
        // Position alone would miss a wrong rotation, which is what a mirrored or uneven holder is
        // likely to cause.
        EXPECT_LT(Quaternion::Angle(car.models[i]->Rotation(), rolled), 0.1f) << "scale " << scales[i];
    }
}

TEST_F(VehicleControllerTest, DisabledControllerLetsGoOfTheWheels) {
    car.controller->SetThrottleInput(1.f);
    Seconds(1.f);
    // Makes sure there is torque to let go of, so that the zero below proves something.
    EXPECT_NE(car.wheels[0]->MotorTorque(), 0.f);
    car.controller->SetEnabled(false);
    // Read without a step in between: disabling itself clears the torque, since a disabled
    // controller gets no further update in which to do it.
    EXPECT_EQ(car.wheels[0]->MotorTorque(), 0.f);
    float speed = car.controller->Speed();
    Seconds(1.f);
    EXPECT_LT(car.controller->Speed(), speed);
}

class SteeringWheelTest : public VehicleControllerTest {
protected:
    void SetUp() override {
        // Must run first, because it builds the car that the effects and the wheel are attached
        // to.
        VehicleControllerTest::SetUp();
        effects = car.root->AddComponent<VehicleVisualEffects>();
        wheel = SceneObject::Create("steering wheel", car.root)->GetTransform();
        // Tilted like a real column, so a turn about the wrong axis shows up.
        wheel->SetLocalRotation(Quaternion::Euler(-20.f, 0.f, 0.f));
        effects->SetSteeringWheel(wheel);
        // The range runs from lock to lock, so full steering turns the wheel 450 degrees to one
        // side.
        effects->SetSteeringWheelRange(900.f);
    }
    // Turn of the wheel about its column, degrees, positive counter-clockwise seen from the seat.
    float Turn(const Quaternion& rest) const {
        // The change since the rest pose, in the wheel's own axes, so the tilt of the column drops
        // out.
        Quaternion delta = Quaternion::Inverse(rest) * wheel->LocalRotation();
        Vector3 spoke = delta * Vector3::Up();
        // The result lies within 180 degrees either way. With 450 degrees per side this can
        // measure steering shares up to 0.4.
        return Vector3::SignedAngle(Vector3::Up(), spoke, Vector3::Forward());
    }
    VehicleVisualEffects* effects = nullptr;
    Transform* wheel = nullptr;
};

TEST_F(SteeringWheelTest, TurnsWithTheSteeringWithinItsRange) {
    Quaternion rest = wheel->LocalRotation();
    car.controller->SetSteerInput(0.2f);
    Seconds(0.1f);
    // The wheel follows the angle the car has reached, so the expected turn is based on that share
    // and not on the input.
    float share = car.controller->SteerAngle() / car.controller->Tuning().maxSteerAngle;
    EXPECT_NEAR(share, 0.2f, 0.01f);
    // Right turn: clockwise from the seat.
    EXPECT_NEAR(Turn(rest), -share * 450.f, 0.5f);

    // A negative range turns the wheel the other way by the same amount.
    effects->SetSteeringWheelRange(-900.f);
    Seconds(0.02f);
    EXPECT_NEAR(Turn(rest), share * 450.f, 0.5f);

    // A new pose given from outside becomes the wheel's straight-ahead pose.
    Quaternion replaced = Quaternion::Euler(-10.f, 0.f, 0.f);
    // Replaced while the wheel is still turned. With the steering centred it must settle on this
    // tilt and not go back to the 20 degrees it started with.
    wheel->SetLocalRotation(replaced);
    car.controller->SetSteerInput(0.f);
    Seconds(0.1f);
    // For unit quaternions a dot product near 1 means nearly the same rotation.
    EXPECT_GT(Quaternion::Dot(wheel->LocalRotation(), replaced), 0.99999f);
}

} // namespace
