/*
 * Checks that a car's moving cabin parts (paddles, parking brake, stalk, gauges, pedals, handbrake
 * lever and seat) show what the controller, gearbox and light module are doing. Build creates the
 * car, hangs the parts on it and links them to the visual parts module; from then on a Step
 * carries inputs through the module into the parts' values and poses. Tests of gear changes drive
 * on real ground, while the others hold the body kinematic and vary only the inputs. Poses are
 * compared as angles through Degrees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "Project/Scripts/Vehicles/VehicleParts/VehicleVisualPartsModule.h"
#include "engine/audio/AudioService.h"
#include "engine/vehicles/VehicleTestSupport.h"

using namespace Engine;
using namespace NorvixGames::Vehicle;

namespace {

class VehicleVisualPartsModuleTest : public TestSupport::RuntimeTest {
protected:
    template <class T>
    T* Part(const char* name) {
        return Make(name, car.root)->AddComponent<T>();
    }
    // With ground the car can really drive and change gear. Without it the body is made kinematic,
    // so it doesn't fall while a test feeds inputs and watches the parts.
    void Build(bool ground) {
        if (ground) VehicleTestSupport::MakeGround();
        car = VehicleTestSupport::MakeCar();
        if (!ground) car.body->SetIsKinematic(true);
        lights = car.root->AddComponent<VehicleLightModule>();
        module = car.root->AddComponent<VehicleVisualPartsModule>();
        up = Part<VehiclePaddleShifter>("paddle up");
        up->shiftingRotation = {0.f, 10.f, 0.f};
        // The paddle begins in its shifted pose, which is also where a flick ends; the flick
        // itself passes through defaultRotation.
        up->GetTransform()->SetLocalEulerAngles(up->shiftingRotation);
        down = Part<VehiclePaddleShifter>("paddle down");
        down->shiftingRotation = {0.f, -10.f, 0.f};
        down->GetTransform()->SetLocalEulerAngles(down->shiftingRotation);
        parking = Part<VehicleParkingBrake>("parking brake");
        parking->brakingRotation = {-30.f, 0.f, 0.f};
        stalk = Part<VehicleBlinkerHandle>("stalk");
        stalk->leftBlinkingRotation = {0.f, 0.f, 20.f};
        stalk->rightBlinkingRotation = {0.f, 0.f, -20.f};
        auto* click = stalk->GetSceneObject()->AddComponent<AudioSource>();
        // Play counts are compared exactly, so the source must not add a play of its own on
        // waking.
        click->SetPlayOnAwake(false);
        click->SetClip(AudioClip::Create("stalk-click", 0.05f));
        stalk->audioSource = click;
        speedGauge = Part<VehicleAnalogGauge>("speedometer");
        // With 240 as the top value and -240 degrees as the end pose, the needle turns one degree
        // per unit, so 120 reads as -120 degrees.
        speedGauge->gaugeMaxValue = 240.f;
        speedGauge->maxRotation = {0.f, 0.f, -240.f};
        revGauge = Part<VehicleAnalogGauge>("rev counter");
        revGauge->gaugeMaxValue = 8000.f;
        fuelGauge = Part<VehicleAnalogGauge>("fuel");
        fuelGauge->gaugeMaxValue = 1.f;
        fuelGauge->maxRotation = {0.f, 0.f, -90.f};
        throttle = Part<VehicleDrivePedal>("throttle");
        throttle->downRotation = {20.f, 0.f, 0.f};
        brake = Part<VehicleDrivePedal>("brake");
        clutch = Part<VehicleDrivePedal>("clutch");
        lever = Part<VehicleHandbrake>("handbrake");
        lever->pulledStateRotation = {40.f, 0.f, 0.f};
        seat = Part<VehicleDriverSeat>("seat");
        seat->GetTransform()->SetLocalPosition({-0.4f, 0.5f, 0.2f});
        // Awake is called by hand after the position is set, because the seat test measures its
        // offsets from this position as the rest point.
        seat->Awake();
        module->shiftUpPaddle = up;
        module->shiftDownPaddle = down;
        module->parkingBrake = parking;
        module->blinkerHandle = stalk;
        module->speedGauge = speedGauge;
        module->revolutionGauge = revGauge;
        module->fuelGauge = fuelGauge;
        module->throttlePedal = throttle;
        module->brakePedal = brake;
        module->clutchPedal = clutch;
        module->handbrake = lever;
        module->driverSeat = seat;
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) Step(0.02f);
    }
    // The angle between the two rotations has no sign, so a result near 0 means the pose matches,
    // whichever way it was reached.
    static float Degrees(const Transform* t, const Vector3& euler) {
        return Quaternion::Angle(t->LocalRotation(), Quaternion::Euler(euler));
    }

    VehicleTestSupport::Car car;
    VehicleLightModule* lights = nullptr;
    VehicleVisualPartsModule* module = nullptr;
    VehiclePaddleShifter *up = nullptr, *down = nullptr;
    VehicleParkingBrake* parking = nullptr;
    VehicleBlinkerHandle* stalk = nullptr;
    VehicleAnalogGauge *speedGauge = nullptr, *revGauge = nullptr, *fuelGauge = nullptr;
    VehicleDrivePedal *throttle = nullptr, *brake = nullptr, *clutch = nullptr;
    VehicleHandbrake* lever = nullptr;
    VehicleDriverSeat* seat = nullptr;
};

TEST_F(VehicleVisualPartsModuleTest, GearChangesOfARealCarFlickTheMatchingPaddle) {
    Build(true);
    Run(1.f);
    // (from, to, up flicked, down flicked) for each change met while both paddles rested. The
    // gearbox updates after the module, so a change shows on the paddles the frame after.
    std::set<std::tuple<int, int, bool, bool>> seen;
    // Steps until done() holds, for at most 1500 frames or 30 s, and records gear changes on the
    // way. Running out of frames isn't reported here; it shows up as a missing entry in the checks
    // on the set.
    auto drive = [&](auto done) {
        for (int frame = 0; frame < 1500 && !done(); ++frame) {
            const int before = car.audio->Gear();
            const bool idle = !up->IsAnimating() && !down->IsAnimating();
            Step(0.02f);
            const int after = car.audio->Gear();
            // A flick that is still running would hide whether this change started one, so such
            // frames are left out.
            if (!idle) continue;
            if (before == after) {
                EXPECT_FALSE(up->IsAnimating());
                EXPECT_FALSE(down->IsAnimating());
                continue;
            }
            EXPECT_FALSE(up->IsAnimating() || down->IsAnimating());
            Step(0.02f);
            // If the gear moved again during the extra frame, the flick couldn't be matched to one
            // change, so the pair is recorded only when the gear held.
            if (car.audio->Gear() == after) seen.emplace(before, after, up->IsAnimating(), down->IsAnimating());
        }
    };
    car.controller->SetThrottleInput(1.f);
    drive([&] { return car.audio->Gear() >= 4; });
    car.controller->SetThrottleInput(0.f);
    car.controller->SetBrakeInput(1.f);
    drive([&] { return car.audio->Gear() == 0 && std::abs(car.controller->Speed()) < 0.05f; });
    // Gives a flick from the last downshift time to finish; otherwise the change into reverse
    // could be skipped as not idle.
    Run(0.5f);
    car.controller->SetBrakeInput(0.f);
    car.controller->SetThrottleInput(-1.f);
    drive([&] { return car.audio->Gear() < 0 && car.controller->Speed() < -2.f; });

    // The direction follows the numeric order of the gears, with reverse as -1. So 0 to -1 counts
    // as a downshift, just like 3 to 2.
    for (auto [from, to, upFlicked, downFlicked] : seen) {
        EXPECT_EQ(upFlicked, to > from) << from << " -> " << to;
        EXPECT_EQ(downFlicked, to < from) << from << " -> " << to;
    }
    EXPECT_TRUE(seen.count({2, 3, true, false}));
    EXPECT_TRUE(seen.count({3, 2, false, true}));
    EXPECT_TRUE(seen.count({0, -1, false, true}));

    // Reversing: the module reports signed km/h, the speedometer shows it unsigned.
    EXPECT_LT(module->Speed(), -7.f);
    EXPECT_FLOAT_EQ(module->Speed(), car.controller->Speed() * 3.6f);
    EXPECT_FLOAT_EQ(speedGauge->Value, std::abs(module->Speed()));
    EXPECT_EQ(module->GearIndex(), -1);
    // The controller was given -1, but the module and the pedal show how far the throttle is
    // pressed, without its sign.
    EXPECT_FLOAT_EQ(module->ThrottleInput(), 1.f);
    EXPECT_FLOAT_EQ(throttle->Value, 1.f);
    // The engine speed is read before the Step because the gauge shows the value from the frame
    // before, like the gear.
    const float rpm = car.audio->EngineRpm();
    Step(0.02f);
    EXPECT_FLOAT_EQ(revGauge->Value, rpm);
    EXPECT_FLOAT_EQ(fuelGauge->Value, 0.75f);
    EXPECT_EQ(clutch->Value, 0.f);
}

TEST_F(VehicleVisualPartsModuleTest, FlickGoesToRestPausesAndSettlesInTheShiftedPose) {
    Build(false);
    up->Animate();
    // Five frames bring the paddle to its default pose. It is still there after two more, and
    // after seven further frames, 0.28 s in total, it is back in the shifted pose and no longer
    // animating.
    Run(0.1f);
    EXPECT_LT(Degrees(up->GetTransform(), up->defaultRotation), 0.5f);
    up->Animate();  // dropped while the flick runs
    Run(0.04f);
    EXPECT_LT(Degrees(up->GetTransform(), up->defaultRotation), 0.5f);
    Run(0.14f);
    EXPECT_LT(Degrees(up->GetTransform(), up->shiftingRotation), 0.5f);
    EXPECT_FALSE(up->IsAnimating());
    Run(0.5f);
    EXPECT_LT(Degrees(up->GetTransform(), up->shiftingRotation), 0.01f);
}

TEST_F(VehicleVisualPartsModuleTest, ParkingBrakeAnimatesOnlyWhenTheHandbrakeLeavesZero) {
    Build(false);
    struct Case {
        float handbrake;
        bool animates;
    };
    // Only a step from exactly zero to a positive value starts the animation: 0 to 0.5 does, while
    // 0.5 to 0.2, 0.2 to 1 and 1 to 0 don't. After the return to 0, the step to 1 starts it again.
    const Case cases[] = {{0.f, false}, {0.5f, true}, {0.5f, false}, {0.2f, false}, {1.f, false},
                          {0.f, false}, {0.f, false}, {1.f, true},   {0.001f, false}};
    for (const Case& c : cases) {
        car.controller->SetHandbrakeInput(c.handbrake);
        Step(0.02f);
        EXPECT_EQ(parking->IsAnimating(), c.animates) << c.handbrake;
        EXPECT_FLOAT_EQ(lever->Value, c.handbrake);
        // Lets a started animation end before the next case, so IsAnimating in that case can only
        // come from its own input.
        Run(0.4f);
    }
    EXPECT_LT(Degrees(parking->GetTransform(), parking->brakingRotation), 0.01f);
    // The lever turns in proportion to the input: 0.001 of 40 degrees is 0.04 degrees.
    EXPECT_LT(Degrees(lever->GetTransform(), {0.04f, 0.f, 0.f}), 0.01f);
}

TEST_F(VehicleVisualPartsModuleTest, StalkFollowsTheIndicatorsButNotTheHazardFlasher) {
    Build(false);
    Step(0.02f);
    auto clicks = [] { return AudioService::Get().PlayCount("stalk-click"); };
    // The hazard switch flashes both sides but is not an indicator setting, so the stalk must
    // neither move nor click.
    lights->SetHazardLight(true);
    Run(0.5f);
    EXPECT_EQ(stalk->HandlePosition(), VehicleBlinkerHandle::Position::Default);
    EXPECT_EQ(clicks(), 0);
    lights->SetBlinkerLeft(true);
    Step(0.05f);
    EXPECT_EQ(stalk->HandlePosition(), VehicleBlinkerHandle::Position::LeftLight);
    EXPECT_EQ(clicks(), 1);
    // Half the way toward the pose in a frame of 0.05 s, then the rest.
    EXPECT_NEAR(Degrees(stalk->GetTransform(), stalk->leftBlinkingRotation), 10.f, 0.1f);
    Run(1.f);
    EXPECT_LT(Degrees(stalk->GetTransform(), stalk->leftBlinkingRotation), 0.01f);
    EXPECT_TRUE(module->LeftBlinker());
    lights->SetBlinkerRight(true);
    Step(0.02f);
    EXPECT_EQ(stalk->HandlePosition(), VehicleBlinkerHandle::Position::RightLight);
    EXPECT_TRUE(module->RightBlinker());
    lights->SetBlinkerRight(false);
    Step(0.02f);
    EXPECT_EQ(stalk->HandlePosition(), VehicleBlinkerHandle::Position::Default);
    // Left, right and back to the middle make three clicks. Going from left straight to right
    // counts as one change, not as a stop in the middle.
    EXPECT_EQ(clicks(), 3);
}

TEST_F(VehicleVisualPartsModuleTest, PedalsAndGaugesShowTheInputsAndPinAtTheirEnds) {
    Build(false);
    car.controller->SetThrottleInput(-0.6f);
    car.controller->SetBrakeInput(0.25f);
    Step(0.02f);
    // The pedal takes the size of the input, so -0.6 shows as 0.6 and turns it 0.6 of 20 degrees,
    // which is 12.
    EXPECT_FLOAT_EQ(throttle->Value, 0.6f);
    EXPECT_FLOAT_EQ(brake->Value, 0.25f);
    EXPECT_NEAR(Degrees(throttle->GetTransform(), {12.f, 0.f, 0.f}), 0.f, 0.01f);
    EXPECT_NEAR(Degrees(fuelGauge->GetTransform(), {0.f, 0.f, -67.5f}), 0.f, 0.01f);

    speedGauge->SetEnabled(false);
    // No Step runs from here on, so the module can't overwrite Value; each direct Update turns the
    // needle to the number just set. Values of 400 and -5 lie outside the scale and must stop at
    // the end poses.
    speedGauge->Value = 120.f;
    speedGauge->Update();
    EXPECT_NEAR(Degrees(speedGauge->GetTransform(), {0.f, 0.f, -120.f}), 0.f, 0.01f);
    speedGauge->Value = 400.f;
    speedGauge->Update();
    EXPECT_NEAR(Degrees(speedGauge->GetTransform(), speedGauge->maxRotation), 0.f, 0.01f);
    speedGauge->Value = -5.f;
    speedGauge->Update();
    EXPECT_NEAR(Degrees(speedGauge->GetTransform(), speedGauge->minRotation), 0.f, 0.01f);
}

TEST_F(VehicleVisualPartsModuleTest, SeatMovesWithinItsLimitsAndValuesStayInRange) {
    Build(false);
    seat->upLimit = 0.1f;
    seat->downLimit = 0.05f;
    seat->forwardLimit = 0.2f;
    seat->backwardLimit = 0.1f;
    const Vector3 rest(-0.4f, 0.5f, 0.2f);
    Step(0.05f);
    // Both seat values start at 0.5, halfway between the limits: height lies between -0.05 and
    // 0.1, giving 0.025, and forward between -0.1 and 0.2, giving 0.05.
    EXPECT_EQ(seat->GetTransform()->LocalPosition(), rest + Vector3(0.f, 0.025f, 0.05f));

    struct Case {
        float height, forward;
        Vector3 offset;
    };
    // The values are clamped to 0..1 and then mapped between the limits. For example, -3 and 7 act
    // as 0 and 1, and a forward value of 0.25 gives -0.1 + 0.25 * 0.3 = -0.025.
    const Case cases[] = {{0.f, 0.f, {0.f, -0.05f, -0.1f}}, {1.f, 1.f, {0.f, 0.1f, 0.2f}},
                          {-3.f, 7.f, {0.f, -0.05f, 0.2f}}, {0.5f, 0.25f, {0.f, 0.025f, -0.025f}}};
    for (const Case& c : cases) {
        seat->SetHeightValue(c.height);
        seat->SetForwardValue(c.forward);
        EXPECT_GE(seat->HeightValue(), 0.f);
        EXPECT_LE(seat->ForwardValue(), 1.f);
        Step(0.05f);
        EXPECT_NEAR(Vector3::Distance(seat->GetTransform()->LocalPosition(), rest + c.offset), 0.f, 1e-5f)
            << c.height << ", " << c.forward;
    }

    // Held for two seconds, the control stops at the top; the way down starts at once.
    for (int i = 0; i < 40; ++i) {
        Step(0.05f);
        module->DriverSeatUp();
        module->DriverSeatBackward();
    }
    EXPECT_EQ(seat->HeightValue(), 1.f);
    EXPECT_EQ(seat->ForwardValue(), 0.f);
    Step(0.05f);
    module->DriverSeatDown();
    module->DriverSeatForward();
    // One call moves the seat value by 0.15 in a frame of 0.05 s, or 3 per second. Reaching 0.85
    // at once shows that holding the control past the top stored no excess to work off first.
    EXPECT_NEAR(seat->HeightValue(), 0.85f, 1e-5f);
    EXPECT_NEAR(seat->ForwardValue(), 0.15f, 1e-5f);
}

} // namespace
