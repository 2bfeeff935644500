/*
 * Drives the player's car through the play screen by sending pointer events to its pedals and
 * steering controls, then reads the car's speed or steering input. The fixture loads the map,
 * waits for the play screen and seats the player. A test that needs another control type sets it
 * through its manager and steps once, so the screen can swap controls before one is looked up.
 * Controls are found by their path below VehicleInputs, and a press lands on the middle of the
 * control's rectangle.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/VixGUI/VehicleControls/VehiclePedalTypeManager.h"
#include "NorvixGames/VixGUI/VehicleControls/VehicleSteeringTypeManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "ScreensTestSupport.h"
#include "content/Scenes/MapScene.h"
#include "engine/core/SceneManager.h"
#include "engine/vehicles/VehicleController.h"

namespace ContentTesting {
namespace {

using namespace Project;
using NorvixGames::VixGUI::VehiclePedalTypeManager;
using NorvixGames::VixGUI::VehicleSteeringTypeManager;

// The booted game on the map, the player in the car behind the play screen's driving controls.
class DrivingControlsTest : public ScreensTest {
protected:
    void BeforeBoot() override {
        NorvixGames::QuickDatabase::QuickDB::Set(GameManager::TutorialKey, GameManager::TutorialData{true});
    }
    void SetUp() override {
        ScreensTest::SetUp();
        Engine::SceneManager::LoadScene(Content::MapScene::Name);
        // Waits at most ten seconds of run time for the play screen. A failed assertion in SetUp
        // keeps the test body from running, so the tests can use the car without checking it
        // again.
        ASSERT_TRUE(runtime->RunUntil([] { return CurrentScreen() == "UIPlayMenuScreen"; }, 10.f));
        car = GameManager::PlayerVehicle();
        ASSERT_NE(car, nullptr);
        car->ForceSetDriver(GameManager::Player());
        runtime->RunFor(1.f);
    }

    // Averages two opposite corners of the control's rectangle: corners at (100, 40) and (180,
    // 120) give (140, 80). A missing object fails the test and yields the origin; a hidden one
    // fails it too but still yields its position.
    static Engine::Vector2 Centre(const std::string& path) {
        auto* object = Find("UIPlayMenuScreen", "VehicleInputs/" + path);
        EXPECT_NE(object, nullptr) << path;
        if (!object) return {};
        EXPECT_TRUE(object->ActiveInHierarchy()) << path;
        std::array<Engine::Vector3, 4> corners;
        dynamic_cast<Engine::RectTransform*>(object->GetTransform())->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    // False for a path that isn't found as well as for an object that is inactive itself or
    // through a parent.
    static bool Shown(const std::string& path) {
        auto* object = Find("UIPlayMenuScreen", "VehicleInputs/" + path);
        return object && object->ActiveInHierarchy();
    }
    // Holds the control at `path` for `seconds` with one finger.
    void Hold(const std::string& path, float seconds, Engine::Vector2 slide = {}) {
        auto at = Centre(path);
        auto* events = Engine::EventSystem::Current();
        events->PointerDown(3, at);
        // The slide comes after the press, so the control that took the finger gets the drag.
        // Down, move and up share pointer id 3, which makes them one finger.
        if (slide.x != 0.f || slide.y != 0.f) events->PointerMove(3, at + slide);
        runtime->RunFor(seconds);
        events->PointerUp(3, at + slide);
    }
    // Signed: below zero means the car is rolling backwards, which the brake test relies on.
    float Kmh() const { return car->Speed(); }

    PlayerVehicleController* car = nullptr;
};

TEST_F(DrivingControlsTest, TheButtonPedalsDriveForwardBrakeAndReverse) {
    ASSERT_TRUE(Shown("Pedals/ButtonPedals/Gas"));
    EXPECT_FALSE(Shown("Pedals/SliderPedals"));
    Hold("Pedals/ButtonPedals/Gas", 2.f);
    EXPECT_GT(Kmh(), 10.f) << "a held Gas moves the car";
    // Three seconds have to cover both stopping from the speed just gained and picking up speed in
    // reverse.
    Hold("Pedals/ButtonPedals/Brake", 3.f);
    EXPECT_LT(Kmh(), 0.f) << "the brake stops the car and then reverses it";
    // Nothing is measured after this; the expectations inside Centre check that the hand control
    // exists and is shown.
    Hold("Pedals/Hand", 0.2f);
}

TEST_F(DrivingControlsTest, TheSteeringButtonsTurnTheFrontWheels) {
    auto* steering = VehicleSteeringTypeManager::GetType("Button");
    ASSERT_NE(steering, nullptr);
    VehicleSteeringTypeManager::SetCurrentType(*steering);
    Step();
    EXPECT_FALSE(Shown("Steering/SteeringWheel"));
    auto at = Centre("Steering/SteeringButtons/\u25B6");
    auto* events = Engine::EventSystem::Current();
    events->PointerDown(3, at);
    runtime->RunFor(0.5f);
    // Read while the finger is still down, since the release would let the steering return.
    EXPECT_GT(car->VehicleController->SteerInput(), 0.9f);
    events->PointerUp(3, at);
}

TEST_F(DrivingControlsTest, TheChosenSliderPedalsReplaceTheButtonsAndDrive) {
    auto* slider = VehiclePedalTypeManager::GetType("Slider");
    ASSERT_NE(slider, nullptr);
    VehiclePedalTypeManager::SetCurrentType(*slider);
    Step();
    EXPECT_FALSE(Shown("Pedals/ButtonPedals"));
    // Pushed to its top the gas slider gives full throttle.
    Hold("Pedals/SliderPedals/Gas", 2.f, {0.f, 200.f});
    EXPECT_GT(Kmh(), 10.f);
}

TEST_F(DrivingControlsTest, TheWheelSteersWhileDraggedAndCentresWhenLetGo) {
    auto* wheel = VehicleSteeringTypeManager::GetType("Wheel");
    ASSERT_NE(wheel, nullptr);
    VehicleSteeringTypeManager::SetCurrentType(*wheel);
    Step();
    EXPECT_FALSE(Shown("Steering/SteeringButtons"));
    auto at = Centre("Steering/SteeringWheel/Steer");
    auto* events = Engine::EventSystem::Current();
    events->PointerDown(3, at);
    // Dragging 300 to the left has to bring the steering near its negative end, so negative is
    // left here and positive is right, as with the arrow button.
    events->PointerMove(3, at + Engine::Vector2{-300.f, 0.f});
    runtime->RunFor(0.5f);
    EXPECT_LT(car->VehicleController->SteerInput(), -0.9f);
    events->PointerUp(3, at);
    // The wheel gets half a second to run back before the input is compared with zero.
    runtime->RunFor(0.5f);
    EXPECT_NEAR(car->VehicleController->SteerInput(), 0.f, 1e-3f);
}

} // namespace
} // namespace ContentTesting
