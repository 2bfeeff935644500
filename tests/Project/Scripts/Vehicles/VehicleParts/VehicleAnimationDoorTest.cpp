/*
 * Drives an animated vehicle door through its command and checks the door state, the animator
 * parameter and the command title after each step. The fixture builds one object with collider,
 * animator and door, and a test then calls the door directly or presses the toggle button and lets
 * the door run its commands for an actor. Input and door meet through the frame step: a press has
 * to be followed by a step before RunCommands is called.
 */
#include <gtest/gtest.h>

#include "Project/Scripts/Interaction/IInteractor.h"
#include "Project/Scripts/Interaction/InteractionCollider.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleAnimationDoor.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/BoxCollider.h"

using namespace Engine;
using NorvixGames::Vehicle::VehicleAnimationDoor;
using Project::Constants;

namespace {

// Stands in for whoever uses the door. It has no scene object, so the toggle must work without
// asking the interactor for one.
struct Actor : Project::IInteractor {
    SceneObject* GetSceneObject() const override { return nullptr; }
};

class VehicleAnimationDoorTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        auto* controller = runtime->CreateAsset<AnimatorController>();
        // Starts "open" to show that the door closes itself at creation.
        controller->Parameters = {{"IsDoorOpen", AnimatorParameterType::Bool, 0.f, 0, true}};
        controller->Layers = {{"Base", 1.f, "", {{"Closed"}, {"Open"}}, {}}};

        auto* object = Make("Door");
        collider = object->AddComponent<BoxCollider>();
        animator = object->AddComponent<Animator>();
        animator->SetController(controller);
        // Awake is held back while the fields are filled in, because the door closes itself and
        // marks its colliders at creation and needs the animator and collider list by then.
        runtime->SuspendAwakeForTest();
        door = object->AddComponent<VehicleAnimationDoor>();
        door->animator = animator;
        door->colliders = {collider};
        door->command.openTitle = LocalizedString("Commands", "Open");
        door->command.closeTitle = LocalizedString("Commands", "Close");
        runtime->ResumeAwakeForTest();
    }
    // Presses the button and advances one frame, so that the press counts as new when RunCommands
    // reads it. The button stays down until a test releases it.
    void PressToggle() {
        TouchInput::PressButton("VehicleDoorToggle");
        Step();
    }
    BoxCollider* collider = nullptr;
    Animator* animator = nullptr;
    VehicleAnimationDoor* door = nullptr;
    Actor actor;
};

TEST_F(VehicleAnimationDoorTest, StartsClosedWithItsOneCommandBoundAndItsColliderMarked) {
    EXPECT_TRUE(door->IsClosed());
    EXPECT_FALSE(animator->GetBool("IsDoorOpen"));
    ASSERT_EQ(door->Commands().size(), 1u);
    EXPECT_EQ(door->Commands()[0], &door->command);
    EXPECT_EQ(door->command.vehicleDoor, door);
    EXPECT_EQ(door->command.CommandInputName(), Constants::Input::VehicleDoorToggle);
    EXPECT_EQ(collider->GetSceneObject()->GetComponent<Project::InteractionCollider>()->Source(), door);
}

TEST_F(VehicleAnimationDoorTest, ToggleInTwoFramesOpensThenClosesAndFlipsTheTitle) {
    auto& command = door->command;
    EXPECT_EQ(command.CommandName().TableEntryReference(), "Open");
    EXPECT_TRUE(command.CanExecute(&actor));

    PressToggle();
    door->RunCommands(&actor);
    EXPECT_FALSE(door->IsClosed());
    EXPECT_TRUE(animator->GetBool("IsDoorOpen"));
    EXPECT_EQ(command.CommandName().TableEntryReference(), "Close");

    // Still held: no second toggle.
    Step();
    door->RunCommands(&actor);
    EXPECT_FALSE(door->IsClosed());

    // The release gets a frame of its own; without it the next press would look like the same long
    // hold and the door would stay open.
    TouchInput::ReleaseButton("VehicleDoorToggle");
    Step();
    PressToggle();
    door->RunCommands(&actor);
    EXPECT_TRUE(door->IsClosed());
    EXPECT_FALSE(animator->GetBool("IsDoorOpen"));
    EXPECT_EQ(command.CommandName().TableEntryReference(), "Open");
}

TEST_F(VehicleAnimationDoorTest, OpenAndCloseAlwaysResendTheParameter) {
    door->Open();
    // Changes the parameter behind the door's back while the door still counts as open. An Open
    // that returned early for an open door would leave the parameter false.
    animator->SetBool("IsDoorOpen", false);
    door->Open();
    EXPECT_TRUE(animator->GetBool("IsDoorOpen"));
}

TEST_F(VehicleAnimationDoorTest, HelpTextComesFromTheGameSettings) {
    EXPECT_EQ(door->command.CommandHelpString().TableReference(), "Commands");
    EXPECT_EQ(door->command.CommandHelpString().TableEntryReference(), "VehicleDoor");
}

TEST_F(VehicleAnimationDoorTest, ACopyDrivesItsOwnDoor) {
    auto* copy = SceneObject::Instantiate(door);
    copy->Open();
    ASSERT_EQ(copy->Commands().size(), 1u);
    // The command is a member of the door, so a plain copy of its pointers would leave the new
    // door listing and driving the original's command.
    EXPECT_EQ(copy->Commands()[0], &copy->command);
    EXPECT_EQ(copy->command.vehicleDoor, copy);
    EXPECT_TRUE(door->IsClosed());
}

TEST_F(VehicleAnimationDoorTest, CommandWithoutADoorDoesNothing) {
    // Made outside a door, so nothing has bound vehicleDoor; both calls have to cope with that
    // instead of following the pointer.
    Project::Vehicles::VehicleAnimationDoorCommand loose;
    loose.Execute(&actor);
    EXPECT_EQ(loose.CommandInputIcon(), nullptr);
}

} // namespace
