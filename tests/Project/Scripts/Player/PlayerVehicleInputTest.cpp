/*
 * Drives a car through touch axes, buttons and keys, and reads back what reaches its vehicle
 * controller, airbags and horn. The fixture hands the scene's vehicle to the input component and
 * keeps the vehicle's controller for the checks. Axis tests call the component's fixed update
 * directly, while button and key tests step the whole runtime. Either way the input has to be set
 * before the update that reads it.
 */
#include <gtest/gtest.h>

#include "PlayerTestScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "engine/packages/CarAirbag.h"
#include "engine/vehicles/VehicleAudio.h"

using namespace Engine;
using namespace Project;

namespace {

class PlayerVehicleInputTest : public PlayerTestScene::PlayerSceneTest {
protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        input->vehicle = vehicle;
        controller = vehicle->VehicleController.Get();
    }
    // One physics step with the car held at `speed` m/s.
    void PhysicsStep(float speed) {
        // The velocity is written right before the update, with no simulation in between, so the
        // input component sees exactly this speed.
        body->SetVelocity({0.f, 0.f, speed});
        input->FixedUpdate();
    }
    VehicleController* controller = nullptr;
};

struct AxisCase {
    float axis, speed, throttle, brake;
};

TEST_F(PlayerVehicleInputTest, SingleAxisDrivesBrakesAndReverses) {
    const AxisCase cases[] = {
        {-0.5f, 0.f, -0.5f, 0.f},   // at rest: reverse
        {-0.5f, 5.f, 0.f, 0.5f},    // moving forward: brake
        {0.5f, -5.f, 0.f, 0.5f},    // rolling backwards: the throttle brakes
        {0.5f, 0.f, 0.5f, 0.f},     // at rest: drive
        {0.05f, 0.f, 0.f, 0.f},     // too little to count
    };
    // The cases share one controller, so an expected zero also proves that the value of the case
    // before is overwritten: the first leaves the throttle at -0.5, and the second must bring it
    // back to 0.
    for (auto c : cases) {
        TouchInput::SetAxis("Vertical", c.axis);
        PhysicsStep(c.speed);
        EXPECT_FLOAT_EQ(controller->ThrottleInput(), c.throttle) << c.axis << " at " << c.speed;
        EXPECT_FLOAT_EQ(controller->BrakeInput(), c.brake) << c.axis << " at " << c.speed;
    }
}

TEST_F(PlayerVehicleInputTest, FullHandbrakeCancelsTheThrottleWhenItOverrides) {
    TouchInput::SetAxis("Vertical", 1.f);
    TouchInput::SetAxis("VehicleHandbrake", 1.f);
    PhysicsStep(5.f);
    EXPECT_FLOAT_EQ(controller->ThrottleInput(), 1.f);
    input->handbrakeOverridesThrottle = true;
    PhysicsStep(5.f);
    EXPECT_FLOAT_EQ(controller->ThrottleInput(), 0.f);
    EXPECT_FLOAT_EQ(controller->HandbrakeInput(), 1.f);
}

TEST_F(PlayerVehicleInputTest, ResetsNeedFiveSecondsBetweenThem) {
    // Holds the button for one step and lets go for another, so the next call counts as a new
    // press.
    auto press = [&] {
        TouchInput::PressButton("VehicleReset");
        Step(0.02f);
        TouchInput::ReleaseButton("VehicleReset");
        Step(0.02f);
    };
    runtime->RunFor(6.f);
    car->GetTransform()->SetPosition({0.f, 0.f, 10.f});
    car->GetTransform()->SetEulerAngles({0.f, 0.f, 90.f});
    press();
    runtime->RunFor(0.1f);
    EXPECT_NEAR(car->GetTransform()->EulerAngles().z, 0.f, 1e-3f) << "first reset uprights the car";

    // The second press comes 3.14 s after the first (0.04 + 0.1 + 3) and the third 6.28 s after
    // it. The third is accepted only if the ignored press did not start the wait again.
    car->GetTransform()->SetEulerAngles({0.f, 0.f, 90.f});
    body->SetRotation(car->GetTransform()->Rotation());
    runtime->RunFor(3.f);
    press();
    runtime->RunFor(0.1f);
    EXPECT_NEAR(car->GetTransform()->EulerAngles().z, 90.f, 1e-2f) << "3 s later: ignored";

    runtime->RunFor(3.f);
    press();
    runtime->RunFor(0.1f);
    EXPECT_NEAR(car->GetTransform()->EulerAngles().z, 0.f, 1e-3f) << "6 s after the first: accepted";
}

TEST_F(PlayerVehicleInputTest, RepairResetsTheAirbags) {
    auto* bag = Make("Bag", car);
    auto* bags = car->AddComponent<CarAirbag>();
    bags->airbags = {bag};
    bags->Deploy();
    TouchInput::PressButton("VehicleRepair");
    Step(0.02f);
    Step(0.02f);
    EXPECT_FALSE(bags->IsDeployed());
    EXPECT_FALSE(bag->ActiveSelf());
}

TEST_F(PlayerVehicleInputTest, DisablingReleasesTheControls) {
    TouchInput::SetAxis("Vertical", 1.f);
    PhysicsStep(0.f);
    // No step follows, so the controls must be released by the disabling itself and not by a later
    // update.
    input->SetEnabled(false);
    EXPECT_EQ(controller->ThrottleInput(), 0.f);
    EXPECT_EQ(controller->BrakeInput(), 0.f);
}

TEST_F(PlayerVehicleInputTest, TheHornSoundsWhileHIsHeldAndStopsWithTheControls) {
    auto* audio = vehicle->GetSceneObject()->AddComponent<VehicleAudio>();
    auto* horn = Engine::SceneObject::Create("Horn", vehicle->GetSceneObject())->AddComponent<AudioSource>();
    horn->SetPlayOnAwake(false);
    horn->SetLoop(true);
    horn->SetClip(AudioClip::Create("Horn", 0.5f));
    audio->hornSound = horn;
    Input::SetKey(KeyCode::H, true);
    Step();
    EXPECT_TRUE(horn->IsPlaying());
    Input::SetKey(KeyCode::H, false);
    Step();
    EXPECT_FALSE(horn->IsPlaying());

    Input::SetKey(KeyCode::H, true);
    Step();
    input->SetEnabled(false);
    EXPECT_FALSE(horn->IsPlaying()) << "leaving the car lets go of the horn";
    Input::SetKey(KeyCode::H, false);
}

TEST_F(PlayerVehicleInputTest, WithoutAVehicleNothingIsDriven) {
    input->vehicle = nullptr;
    // The full brake serves as a marker: a throttle axis applied to a standing car would write a
    // brake of 0, so a value still at 1 shows the controller was left alone.
    controller->SetBrakeInput(1.f);
    TouchInput::SetAxis("Vertical", 1.f);
    input->FixedUpdate();
    EXPECT_EQ(controller->BrakeInput(), 1.f);
}

} // namespace
