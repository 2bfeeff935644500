/*
 * Covers the player's interaction ray and the player object itself. The first fixture puts a box
 * with two counting commands in front of a main camera, then moves the box, the camera or the
 * driver and reads the ray's target and the run counts after a frame. The second uses the shared
 * scene as it is to check how the player finds its walking body, reacts to a start point and stops
 * when transported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerTestScene.h"
#include "Project/Scripts/Interaction/Interactable.h"
#include "Project/Scripts/Interaction/InteractionCollider.h"
#include "Project/Scripts/Player/PlayerCharacterStartPoint.h"
#include "engine/input/TouchInput.h"
#include "engine/localization/LocalizedString.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

using namespace Engine;
using namespace Project;

namespace {

// Counts its runs on one button; it executes whenever asked.
struct CountingCommand : IInteractionCommand {
    explicit CountingCommand(Constants::Input input) : input(input) {}
    Constants::Input input;
    int runs = 0;
    // Name and help text both return a reference to this one member, so the command has to outlive
    // whoever keeps that reference.
    LocalizedString title;
    const LocalizedString& CommandName() const override { return title; }
    const LocalizedString& CommandHelpString() const override { return title; }
    Constants::Input CommandInputName() const override { return input; }
    Sprite* CommandInputIcon() const override { return nullptr; }
    // GetButtonDown reports the press rather than the holding, so one press gives one run.
    bool GetInputValue() override { return TouchInput::GetButtonDown(Constants::InputName(input)); }
    // The cast yields null for a null actor or one that is not a PlayerController, and both are
    // refused.
    bool CanExecute(IInteractor* actor) override { return dynamic_cast<PlayerController*>(actor) != nullptr; }
    void Execute(IInteractor*) override { ++runs; }
};

struct BoxInteractable : Interactable {
    // Pointers only, not owned: the commands are members of the fixture.
    std::vector<IInteractionCommand*> commands;
    const std::vector<IInteractionCommand*>& Commands() override { return commands; }
};

constexpr auto Door = Constants::Input::VehicleDoorToggle;

// A main camera at the origin looking along +Z and a 1 m interactable box ahead of it.
class PlayerInteractionTest : public PlayerTestScene::PlayerSceneTest {
protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        // 50 m behind the camera, so no part of the car can come between the ray and the box.
        car->GetTransform()->SetPosition({0.f, 0.f, -50.f});
        auto* cameraObject = Make("Main Camera");
        cameraObject->SetTag(Camera::MainCameraTag);
        camera = cameraObject->AddComponent<Camera>();
        box = Make("Box")->AddComponent<BoxCollider>();
        // Awake waits until `colliders` is filled, so the interactable wakes with its box already
        // listed.
        runtime->SuspendAwakeForTest();
        target = box->GetSceneObject()->AddComponent<BoxInteractable>();
        target->colliders = {box};
        runtime->ResumeAwakeForTest();
        target->commands = {&first, &second};
        PlaceFace(3.f);
    }
    // Puts the box's near face `distance` metres ahead of the ray's start on the near plane.
    void PlaceFace(float distance) {
        // The extra 0.5 is half the box's depth. With a near plane at 0.3 and a distance of 3, the
        // centre goes to 3.8 and the near face to 3.3.
        box->GetTransform()->SetPosition({0.f, 0.f, camera->NearClipPlane() + distance + 0.5f});
        Step(0.02f);
    }
    void Press() {
        TouchInput::PressButton(Constants::InputName(Door));
        // The frame has to run between press and release, or no update would see the button go
        // down.
        Step(0.02f);
        TouchInput::ReleaseButton(Constants::InputName(Door));
    }
    PlayerInteraction& Look() { return player->Interaction; }

    Camera* camera = nullptr;
    BoxCollider* box = nullptr;
    BoxInteractable* target = nullptr;
    CountingCommand first{Door};
    CountingCommand second{Door};
};

TEST_F(PlayerInteractionTest, ReachEndsAtFiveMetres) {
    // The two distances lie 1 cm on either side of the limit.
    PlaceFace(4.99f);
    EXPECT_EQ(Look().Target(), target);
    PlaceFace(5.01f);
    EXPECT_EQ(Look().Target(), nullptr);
}

TEST_F(PlayerInteractionTest, TriggersInFrontDoNotBlockTheRay) {
    auto* veil = Make("Veil")->AddComponent<BoxCollider>();
    veil->SetIsTrigger(true);
    // The veil fills z from 1 to 2, squarely between the camera and the box's face beyond 3 m.
    veil->GetTransform()->SetPosition({0.f, 0.f, 1.5f});
    Step(0.02f);
    EXPECT_EQ(Look().Target(), target);
}

TEST_F(PlayerInteractionTest, EveryCommandOnTheFiredInputRunsInOneFrame) {
    Press();
    EXPECT_EQ(first.runs, 1);
    EXPECT_EQ(second.runs, 1);
}

TEST_F(PlayerInteractionTest, WhileDrivingTheRayRunsOnlyFromTheInteriorCamera) {
    ASSERT_TRUE(vehicle->SetDriver(player));
    // Index 0 is the exterior camera and 1 the interior, in the order of the scene's camera list.
    cameras->SelectCamera(0);
    Press();
    EXPECT_EQ(Look().Target(), nullptr);
    EXPECT_EQ(first.runs, 0);

    cameras->SelectCamera(1);
    Step(0.02f);
    EXPECT_EQ(Look().Target(), target);
}

TEST_F(PlayerInteractionTest, TheRayFollowsTheMainCameraOnceTheKeptOneIsSwitchedOff) {
    // Makes sure the first camera is already in use, so the test really covers a change of camera.
    ASSERT_EQ(Look().Target(), target);
    // A second main camera turned away from the box takes over when the first goes off.
    auto* other = Make("Other Camera");
    other->SetTag(Camera::MainCameraTag);
    other->GetTransform()->SetEulerAngles({0.f, 180.f, 0.f});
    other->AddComponent<Camera>();
    camera->GetSceneObject()->SetActive(false);
    Step(0.02f);
    EXPECT_EQ(Look().mainCamera.Get(), other->GetComponent<Camera>());
    EXPECT_EQ(Look().Target(), nullptr);

    // Both cameras stand at the origin, so turning this one to +Z recreates the first ray and must
    // find the box again.
    other->GetTransform()->SetEulerAngles({0.f, 0.f, 0.f});
    Step(0.02f);
    EXPECT_EQ(Look().Target(), target);
}

class PlayerControllerTest : public PlayerTestScene::PlayerSceneTest {};

TEST_F(PlayerControllerTest, CreationFindsTheWalkingBodyInTheHierarchy) {
    EXPECT_EQ(player->Character(), character);
    EXPECT_EQ(player->GetCharacterController(), character->GetComponent<CharacterController>());
    EXPECT_EQ(player->GetFirstPersonController(), character->GetComponent<FirstPersonController>());
    EXPECT_EQ(player->VehicleDriveController.GetPlayerController(), player);
    EXPECT_EQ(player->Interaction.GetPlayerController(), player);
}

TEST_F(PlayerControllerTest, StartPointTransportsAndActivatesThePlayer) {
    // The player starts switched off, so the start point has to wake it as well as move it.
    player->GetSceneObject()->SetActive(false);
    auto* start = Make("Start");
    start->GetTransform()->SetPositionAndRotation({3.f, 1.f, -4.f}, Quaternion::Euler({0.f, 45.f, 0.f}));
    start->AddComponent<PlayerCharacterStartPoint>();
    Step(0.02f);
    EXPECT_TRUE(player->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(character->GetTransform()->EulerAngles().y, 45.f, 1e-3f);
    // The 0.1 m leaves room for the body to drop a few millimetres in the frame, as there is no
    // ground.
    EXPECT_LT(Vector3::Distance(character->GetTransform()->Position(), {3.f, 1.f, -4.f}), 0.1f);
}

TEST_F(PlayerControllerTest, TransportStopsTheWalk) {
    auto* walker = player->GetFirstPersonController();
    TouchInput::SetAxis("Vertical", 1.f);
    Step(0.02f);
    // No frame runs after the axis is cleared, so the walker keeps its speed. The assertion below
    // proves there is a walk to stop.
    TouchInput::SetAxis("Vertical", 0.f);
    ASSERT_GT(walker->Velocity().z, 1.f);
    // Checked without another frame, so the exact comparisons see no fall or new movement.
    player->Transport({1.f, 2.f, 3.f}, Quaternion::Identity());
    EXPECT_EQ(walker->Velocity(), Vector3::Zero());
    EXPECT_EQ(character->GetTransform()->Position(), Vector3(1.f, 2.f, 3.f));
}

} // namespace
