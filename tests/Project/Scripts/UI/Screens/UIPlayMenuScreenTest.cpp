/*
 * Runs the play screen inside the player test scene and checks which controls it shows on foot, in
 * the car and with the drone. SetUp moves the car away, places an interactable box in front of the
 * main camera and loads the screen over three input entries. The box offers fixed commands whose
 * allow flags the tests flip. The screen follows these by looking again each frame, so a test
 * changes the state, steps, and then reads which objects are active.
 */
#include <gtest/gtest.h>

#include "../../Player/PlayerTestScene.h"
#include "../../../../NorvixGames/VixGUI/VixGUITestSupport.h"
#include "Project/Scripts/Interaction/IInteractionCommand.h"
#include "Project/Scripts/Interaction/Interactable.h"
#include "Project/Scripts/Player/DroneController.h"
#include "Project/Scripts/UI/Hud/UIPlayerVehicleDashboard.h"
#include "Project/Scripts/UI/Screens/UIPlayMenuScreen.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/FixedCommands.h"
#include "engine/input/TouchInput.h"
#include "engine/localization/LocalizedString.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"

using namespace Engine;
using namespace Project;

namespace {

using TestSupport::PrintTo;
constexpr auto Door = Constants::Input::VehicleDoorToggle;
constexpr auto Wiper = Constants::Input::VehicleWiper;

using SwitchCommand = TestSupport::FixedCommand;
using BoxInteractable = TestSupport::FixedInteractable;

// The play screen over the test scene: its three control sets, a door and a wiper entry, the
// dashboard; a drone; a main camera looking at an interactable box 2 m ahead.
class UIPlayMenuScreenTest : public PlayerTestScene::PlayerSceneTest {
protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        // Keeps the car out of the line between the camera and the box.
        car->GetTransform()->SetPosition({0.f, 0.f, -50.f});
        auto* droneObject = Make("Drone");
        droneObject->AddComponent<CharacterController>();
        drone = droneObject->AddComponent<DroneController>();
        game->droneController = drone;

        auto* cameraObject = Make("Main Camera");
        cameraObject->SetTag(Camera::MainCameraTag);
        auto* camera = cameraObject->AddComponent<Camera>();
        box = Make("Box")->AddComponent<BoxCollider>();
        // The centre lies 2.5 m beyond the near plane, which leaves 2 m to the front face of a box
        // 1 m deep.
        box->GetTransform()->SetPosition({0.f, 0.f, camera->NearClipPlane() + 2.5f});
        // The interactable must have its colliders before it wakes.
        runtime->SuspendAwakeForTest();
        target = box->GetSceneObject()->AddComponent<BoxInteractable>();
        target->colliders = {box};
        runtime->ResumeAwakeForTest();
        // Door appears twice on purpose. The first door command may run and the second may not, so
        // a screen that let the last one decide would hide the door entry.
        target->commands = {&door, &wiper, &secondDoor};

        runtime->SuspendAwakeForTest();
        auto* canvas = UI::CreateCanvas("Play")->GetSceneObject();
        screen = canvas->AddComponent<UIPlayMenuScreen>();
        screen->show = NorvixGames::VixGUI::Testing::MakeAnimator(canvas, "Show", 0.1f);
        screen->hide = NorvixGames::VixGUI::Testing::MakeAnimator(canvas, "Hide", 0.1f);
        screen->isShowing = false;
        screen->playerInputs = Make("PlayerInputs", canvas);
        screen->vehicleInputs = Make("VehicleInputs", canvas);
        screen->droneInputs = Make("DroneInputs", canvas);
        // Tests address the entries by this order: 0 is the door, 1 the wiper, and 2 get-on, for
        // which the box has no command.
        for (auto input : {Door, Wiper, Constants::Input::VehicleGetOn}) {
            UIPlayMenuScreen::InteractionInput entry;
            entry.name = input;
            entry.buttonObject = Make("Button", canvas);
            entry.helpText = Make("Help", canvas);
            screen->interactionInputs.push_back(entry);
        }
        screen->vehicleDashboard = Make("Dashboard", canvas)->AddComponent<UIPlayerVehicleDashboard>();
        runtime->ResumeAwakeForTest();
        // One frame for the screen to wake and start before it is loaded, and one after loading
        // for its first update.
        Step(0.02f);
        screen->LoadScreen();
        Step(0.02f);
    }
    bool Shown(size_t entry) const { return screen->interactionInputs[entry].buttonObject->ActiveSelf(); }
    bool Help(size_t entry) const { return screen->interactionInputs[entry].helpText->ActiveSelf(); }
    // Joins the names of all active sets, so two sets showing at once give "foot vehicle " and
    // fail the exact comparisons.
    std::string ActiveSets() const {
        std::string sets;
        if (screen->playerInputs->ActiveSelf()) sets += "foot ";
        if (screen->vehicleInputs->ActiveSelf()) sets += "vehicle ";
        if (screen->droneInputs->ActiveSelf()) sets += "drone ";
        return sets;
    }
    // Getting on takes time, so 2.1 s are run before the caller reads the screen. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void GetOn() {
        ASSERT_TRUE(vehicle->SetDriver(player));
        runtime->RunFor(2.1f);
    }

    DroneController* drone = nullptr;
    BoxCollider* box = nullptr;
    BoxInteractable* target = nullptr;
    // The second value is the starting allow flag, which tests change later through the allow
    // member.
    SwitchCommand door{Door, true};
    SwitchCommand wiper{Wiper, false};
    SwitchCommand secondDoor{Door, false};
    UIPlayMenuScreen* screen = nullptr;
};

TEST_F(UIPlayMenuScreenTest, TheControlSetFollowsThePlayerOnFootDrivingAndFlying) {
    EXPECT_EQ(ActiveSets(), "foot ");
    GetOn();
    EXPECT_EQ(ActiveSets(), "vehicle ");
    screen->DroneMode();
    EXPECT_EQ(ActiveSets(), "drone ");
    // DroneMode toggles: the second call returns to the set for the player's current state, here
    // the vehicle.
    screen->DroneMode();
    EXPECT_EQ(ActiveSets(), "vehicle ");
    // A null driver makes the player get off, which needs the same 2.1 s as getting on.
    ASSERT_TRUE(vehicle->SetDriver(nullptr));
    runtime->RunFor(2.1f);
    EXPECT_EQ(ActiveSets(), "foot ");
}

TEST_F(UIPlayMenuScreenTest, EachEntryShowsTheFirstCommandOfItsInputAndOnlyWhenItMayRun) {
    // The door's first command may run, the wiper's may not, nothing uses get-on.
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Help(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_FALSE(Help(2));

    // Nothing tells the screen about the swapped flags; a single frame has to be enough for it to
    // notice.
    wiper.allow = true;
    door.allow = false;
    Step(0.02f);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(Help(1));
}

TEST_F(UIPlayMenuScreenTest, TheHelpComesBackWithItsButtonAfterAFrameWithoutTarget) {
    // At 50 m the box is no longer a target, though its door command may still run. When it
    // returns, the help text has to come back along with the button.
    box->GetTransform()->SetPosition({0.f, 0.f, 50.f});
    Step(0.02f);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Help(0));
    box->GetTransform()->SetPosition({0.f, 0.f, 2.5f});
    Step(0.02f);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Help(0));
}

TEST_F(UIPlayMenuScreenTest, WithTheDroneActiveEveryButtonAndHelpIsHidden) {
    // The box is still in front of the camera and its door command allowed, so only the drone can
    // be the reason that entry 0 disappears.
    screen->DroneMode();
    Step(0.02f);
    for (size_t entry = 0; entry < screen->interactionInputs.size(); ++entry) {
        EXPECT_FALSE(Shown(entry)) << entry;
        EXPECT_FALSE(Help(entry)) << entry;
    }
}

TEST_F(UIPlayMenuScreenTest, TheDashboardShowsOnlyWhileDrivingWithAnOutsideCamera) {
    auto dashboard = [&] { return screen->vehicleDashboard->GetSceneObject()->ActiveSelf(); };
    EXPECT_FALSE(dashboard());
    GetOn();
    // Camera 0 counts as an outside view and camera 1 does not; the player keeps driving through
    // both checks.
    cameras->SelectCamera(0);
    Step(0.02f);
    EXPECT_TRUE(dashboard());
    cameras->SelectCamera(1);
    Step(0.02f);
    EXPECT_FALSE(dashboard());
}

TEST_F(UIPlayMenuScreenTest, HiddenTheScreenNeitherTracksItsButtonsNorAnswersTheBackKey) {
    screen->UnloadScreen();
    // Leaves ample time for the 0.1 s hide animation to finish.
    runtime->RunFor(1.f);
    door.allow = false;
    TouchInput::PressButton("Pause");
    Step(0.02f);
    TouchInput::ReleaseButton("Pause");
    Step(0.02f);
    // The door may no longer run, yet its button keeps the last state, because an unloaded screen
    // has stopped updating it.
    EXPECT_TRUE(Shown(0));
    // Unloaded, it no longer follows the player's vehicle either.
    GetOn();
    EXPECT_EQ(ActiveSets(), "foot ");
}

TEST_F(UIPlayMenuScreenTest, TheParkingCircleShowsItsFill) {
    auto* timer = Make("Circle");
    screen->circleTimer = timer;
    screen->circleProgressBar = UI::CreateUIObject("Fill", timer)->GetSceneObject()->AddComponent<CircleShape>();
    // The first value is the fill and the second the visibility: 0.4 with true shows the circle at
    // 0.4, and false hides the whole timer object.
    screen->SetCircleProgressBar(0.4f, true);
    EXPECT_TRUE(timer->ActiveSelf());
    EXPECT_FLOAT_EQ(screen->circleProgressBar->FillAmount(), 0.4f);
    screen->SetCircleProgressBar(0.f, false);
    EXPECT_FALSE(timer->ActiveSelf());
}

} // namespace
