/*
 * Exercises the commands that doors, seat, body, window and wipers offer to whoever interacts with
 * a car, against a live scene with a player, a car and a physics-driven door. Each test builds the
 * interactable it needs, lets it bind its commands to the vehicle, door, window or wiper module,
 * then asks CanExecute or calls Execute and reads the resulting state back from the target. Frames
 * are stepped by hand, so a door state or window position is read at a known moment. The change
 * and customize commands have no interactable here and are bound directly through Initialize.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../../Player/PlayerTestScene.h"
#include "NorvixGames/VixGUI/UIScreenNotFoundException.h"
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleChangeCommand.h"
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleCustomizeCommand.h"
#include "Project/Scripts/Vehicles/Interactables/VehicleBodyInteraction.h"
#include "Project/Scripts/Vehicles/Interactables/VehicleDoorInteraction.h"
#include "Project/Scripts/Vehicles/Interactables/VehicleDoorWindowInteraction.h"
#include "Project/Scripts/Vehicles/Interactables/VehicleDriverSeatInteraction.h"
#include "Project/Scripts/Vehicles/Interactables/VehicleWiperInteraction.h"
#include "engine/core/Log.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"

using namespace Engine;
using namespace Project;
using namespace Project::Vehicles;
using NorvixGames::Vehicle::VehicleDoor;
using NorvixGames::Vehicle::VehicleDoorWindow;
using NorvixGames::Vehicle::VehicleWiperModule;
using Input = Project::Constants::Input;

namespace {

// A power of two is exact in binary floating point, so 32 steps add up to exactly 0.5 s and the
// window test can expect round positions.
constexpr float Dt = 1.f / 64.f;

// An interactor that is not the player, used to show that a command refuses anyone but the player.
// It is a Behaviour so that it can be added to a scene object like other components.
class Bystander : public Behaviour, public IInteractor {
public:
    SceneObject* GetSceneObject() const override { return Behaviour::GetSceneObject(); }
};

// Reduces an interactable's commands to their inputs in list order, so that comparing the vectors
// checks content, order and length in one go.
std::vector<Input> Inputs(Interactable* interactable) {
    std::vector<Input> out;
    for (auto* command : interactable->Commands()) out.push_back(command->CommandInputName());
    return out;
}

class VehicleInteractionCommandsTest : public PlayerTestScene::PlayerSceneTest {
protected:
    // A 1 m door hinged at its front edge on the car's left, opening outward up to 70 degrees.
    VehicleDoorInteraction* AddDoor(bool driver, bool withWindow) {
        // The hinge ties the door to this body, so a motor acting on the door also acts on the
        // car; 1500 kg against the door's 20 kg keeps that reaction small.
        body->SetMass(1500.f); // the door's motor should not push the car about
        auto* object = Make(driver ? "DriverDoor" : "Door", car);
        object->GetTransform()->SetLocalPosition({-1.05f, 0.f, 0.5f});
        object->AddComponent<BoxCollider>()->SetSize({0.1f, 1.f, 1.f});
        object->AddComponent<Rigidbody>()->SetMass(20.f);
        auto* hinge = object->AddComponent<HingeJoint>();
        hinge->SetConnectedBody(body);
        // The anchor is in the door's own space: half of the 1 m length forward of its centre.
        // With the centre at z = 0.5 on the car, the hinge line lies at z = 1.0.
        hinge->SetAnchor({0.f, 0.f, 0.5f});
        hinge->SetAxis(Vector3::Up());
        hinge->SetUseLimits(true);
        hinge->SetLimits({0.f, 70.f});
        hinge->SetMotor({0.f, 200.f, false});
        // Awake is held back until the window child, the door and the interaction all exist and
        // isDriverDoor is set. Otherwise a component could wake while the object is half built,
        // before the flag that decides its command list is in place.
        runtime->SuspendAwakeForTest();
        if (withWindow) Make("Window", object)->AddComponent<VehicleDoorWindow>();
        object->AddComponent<VehicleDoor>();
        auto* interaction = object->AddComponent<VehicleDoorInteraction>();
        interaction->isDriverDoor = driver;
        runtime->ResumeAwakeForTest();
        return interaction;
    }
    // Puts the player in the driver's seat and runs past the getting-on action, since a player who
    // is still busy would blur what the later checks prove. The speed is zeroed last because a
    // moving car also blocks getting off. A failed ASSERT here leaves only this helper, not the
    // calling test.
    void Seat() {
        ASSERT_TRUE(vehicle->SetDriver(player));
        runtime->RunFor(2.1f);
        SetSpeedKmh(0.f);
    }
    IInteractor* Actor() { return player; }
};

struct DoorListCase {
    const char* name;
    bool driver, window;
    std::vector<Input> inputs;
};

// The driver's door leads with getting off and the other doors lead with the toggle, so the order
// is part of what is checked. The doors pile up on the same car from case to case, and each must
// still bind to its own VehicleDoor.
TEST_F(VehicleInteractionCommandsTest, DoorsOfferTheirFixedListsAndWindowCommandsOnlyWithAWindow) {
    const DoorListCase cases[] = {
        {"DriverDoor", true, true,
         {Input::VehicleGetOff, Input::VehicleGetOn, Input::VehicleDoorToggle, Input::VehicleDoorWindowDown,
          Input::VehicleDoorWindowUp}},
        {"OtherDoor", false, true,
         {Input::VehicleDoorToggle, Input::VehicleGetOn, Input::VehicleDoorWindowDown, Input::VehicleDoorWindowUp}},
        {"DriverDoorWithoutWindow", true, false, {Input::VehicleGetOff, Input::VehicleGetOn, Input::VehicleDoorToggle}},
        {"OtherDoorWithoutWindow", false, false, {Input::VehicleDoorToggle, Input::VehicleGetOn}},
    };
    for (const auto& c : cases) {
        auto* door = AddDoor(c.driver, c.window);
        EXPECT_EQ(Inputs(door), c.inputs) << c.name;
        EXPECT_EQ(door->getOnCommand.drivableVehicle.Get(), vehicle) << c.name;
        EXPECT_EQ(door->getOffCommand.drivableVehicle.Get(), vehicle) << c.name;
        EXPECT_EQ(door->doorCommand.vehicleDoor.Get(), door->vehicleDoor.Get()) << c.name;
        // Comparing with the door's own reference instead of a fixed pointer lets the same line
        // serve the cases with a window and those without.
        EXPECT_EQ(door->openCommand.window.Get(), door->doorWindow.Get()) << c.name;
    }
}

TEST_F(VehicleInteractionCommandsTest, ADoorThatCameOffOffersNothing) {
    auto* door = AddDoor(true, true);
    // Removing the joint stands in for the door being torn off. The step gives the destruction
    // time to take effect and the door time to notice it.
    Object::Destroy(door->GetComponent<HingeJoint>());
    Step(Dt);
    ASSERT_TRUE(door->vehicleDoor->IsBreaked());
    EXPECT_TRUE(door->Commands().empty());
    // An empty list alone could have come from anywhere; comparing addresses shows that Commands()
    // returns the list kept for a broken door.
    EXPECT_EQ(&door->Commands(), &door->breakedInteractionCommands);
}

TEST_F(VehicleInteractionCommandsTest, BodySeatWindowAndWiperOfferTheirCommandsBoundToTheirTargets) {
    auto* bodyInteraction = car->AddComponent<VehicleBodyInteraction>();
    EXPECT_EQ(Inputs(bodyInteraction), std::vector<Input>{Input::VehicleGetOn});
    EXPECT_EQ(bodyInteraction->getOnCommand.drivableVehicle.Get(), vehicle);

    // The interaction goes on the seat's object, not on the car, and is given no vehicle, so it
    // must find the vehicle by itself.
    auto* seatInteraction = seat->GetSceneObject()->AddComponent<VehicleDriverSeatInteraction>();
    EXPECT_EQ(Inputs(seatInteraction), std::vector<Input>{Input::VehicleGetOn});
    EXPECT_EQ(seatInteraction->getOnCommand.drivableVehicle.Get(), vehicle);

    auto* windowObject = Make("Window", car);
    auto* window = windowObject->AddComponent<VehicleDoorWindow>();
    auto* windowInteraction = windowObject->AddComponent<VehicleDoorWindowInteraction>();
    EXPECT_EQ(Inputs(windowInteraction), (std::vector<Input>{Input::VehicleDoorWindowDown, Input::VehicleDoorWindowUp}));
    EXPECT_EQ(windowInteraction->closeCommand.window.Get(), window);

    // The module sits on the car and the interaction on a child object. The module is added first,
    // so it is there for the interaction to bind to.
    auto* wipers = car->AddComponent<VehicleWiperModule>();
    auto* wiperInteraction = Make("Wiper", car)->AddComponent<VehicleWiperInteraction>();
    EXPECT_EQ(Inputs(wiperInteraction), std::vector<Input>{Input::VehicleWiper});
    EXPECT_EQ(wiperInteraction->wiperCommand.wiperModule.Get(), wipers);
}

// Follows one player through three phases: on foot, getting on and driving. Only the first allows
// the command.
TEST_F(VehicleInteractionCommandsTest, GetOnNeedsThePlayerOnFootAndNotBusy) {
    auto* door = AddDoor(true, true);
    auto& getOn = door->getOnCommand;
    auto* bystander = Make("Bystander")->AddComponent<Bystander>();
    EXPECT_FALSE(getOn.CanExecute(bystander));
    EXPECT_TRUE(getOn.CanExecute(player));

    getOn.Execute(player);
    // The player is already tied to the vehicle while the getting-on action still runs, so the two
    // refusals below are checked in different phases: first during the action, then after 2.1 s,
    // when it is over.
    EXPECT_EQ(player->Vehicle(), vehicle);
    ASSERT_TRUE(player->VehicleDriveController.IsInAction());
    EXPECT_FALSE(getOn.CanExecute(player)) << "busy getting on";
    runtime->RunFor(2.1f);
    EXPECT_FALSE(getOn.CanExecute(player)) << "driving";
}

// Changes one condition at a time, so that each refusal has a single cause: no driver, closed
// door, wrong interactor, too much speed, closing door.
TEST_F(VehicleInteractionCommandsTest, GetOffNeedsTheDriverAtAnOpenOrOpeningDoorAndLeave) {
    auto* door = AddDoor(true, true);
    auto& getOff = door->getOffCommand;
    EXPECT_FALSE(getOff.CanExecute(player)) << "not the driver";
    Seat();
    ASSERT_EQ(door->vehicleDoor->State(), VehicleDoor::DoorStates::Closed);
    EXPECT_FALSE(getOff.CanExecute(player)) << "closed door";
    door->vehicleDoor->Open();
    // No frame runs between Open() and this check, so the door has not swung yet. Being in the
    // Opening state is already enough to get off.
    ASSERT_EQ(door->vehicleDoor->State(), VehicleDoor::DoorStates::Opening);
    EXPECT_TRUE(getOff.CanExecute(player)) << "opening door";
    EXPECT_FALSE(getOff.CanExecute(Make("Bystander")->AddComponent<Bystander>()));
    SetSpeedKmh(30.f);
    EXPECT_FALSE(getOff.CanExecute(player)) << "moving too fast to get off";
    SetSpeedKmh(0.f);
    door->vehicleDoor->Close();
    // Only "not Opening" is required: the door was told to close before it had moved, so whether
    // it reports closing or closed is left open.
    EXPECT_NE(door->vehicleDoor->State(), VehicleDoor::DoorStates::Opening);
    EXPECT_FALSE(getOff.CanExecute(player)) << "closing door";

    // The door must be opening again before Execute, because the Close() above withdrew the
    // permission to get off.
    door->vehicleDoor->Open();
    getOff.Execute(player);
    EXPECT_EQ(player->Vehicle(), nullptr);
}

// The command picks both its action and its title from the door's current state, so the title is
// read before and after the first toggle.
TEST_F(VehicleInteractionCommandsTest, DoorToggleOpensAClosedDoorAndClosesOtherwiseWithItsTitle) {
    auto* door = AddDoor(false, false);
    auto& command = door->doorCommand;
    command.openTitle = LocalizedString("Commands", "open");
    command.closeTitle = LocalizedString("Commands", "close");
    // A null interactor is accepted, which shows that the toggle does not depend on who asks.
    EXPECT_TRUE(command.CanExecute(nullptr));
    // Titles are compared by address, so the test needs no translated text, only proof of which of
    // the two strings was chosen.
    EXPECT_EQ(&command.CommandName(), &command.openTitle);
    command.Execute(player);
    EXPECT_EQ(door->vehicleDoor->State(), VehicleDoor::DoorStates::Opening);
    EXPECT_EQ(&command.CommandName(), &command.closeTitle);
    command.Execute(player);
    EXPECT_NE(door->vehicleDoor->State(), VehicleDoor::DoorStates::Opening);
}

// Sends the input through RunCommands instead of calling the command, so the path from a held
// button over the door's list to the window is covered as well.
TEST_F(VehicleInteractionCommandsTest, HoldingWindowDownThroughTheDoorLowersItAtItsSpeedAndStopsAtZero) {
    auto* door = AddDoor(true, true);
    auto* window = door->doorWindow.Get();
    EXPECT_FALSE(door->openCommand.CanExecute(Make("Bystander")->AddComponent<Bystander>()));
    const std::string name(Constants::InputName(Input::VehicleDoorWindowDown));
    TouchInput::PressButton(name);
    // Each pass advances one frame and then polls the door, because a held command moves the
    // window a little per frame.
    for (int i = 0; i < 32; ++i) {
        Step(Dt);
        door->RunCommands(player);
    }
    // 32 frames of 1/64 s are 0.5 s, and the window has gone from 1 to 0.5, so it travels one unit
    // per second.
    EXPECT_NEAR(window->PositionValue(), 0.5f, 1e-4f);
    // Another full second would carry the window from 0.5 to -0.5; the expected 0 shows that it is
    // clamped at the bottom.
    for (int i = 0; i < 64; ++i) {
        Step(Dt);
        door->RunCommands(player);
    }
    EXPECT_FLOAT_EQ(window->PositionValue(), 0.f);
    // Down is released before Up is pressed, so the two commands never pull on the window
    // together.
    TouchInput::ReleaseButton(name);

    TouchInput::PressButton(std::string(Constants::InputName(Input::VehicleDoorWindowUp)));
    Step(Dt);
    door->RunCommands(player);
    // One frame at one unit per second raises the window by 1/64, about 0.0156, starting from the
    // clamped 0.
    EXPECT_NEAR(window->PositionValue(), Dt, 1e-5f);
    TouchInput::ReleaseButton(std::string(Constants::InputName(Input::VehicleDoorWindowUp)));
}

TEST_F(VehicleInteractionCommandsTest, WiperSwitchesAndItsTitleFollowsTheWipers) {
    auto* wipers = car->AddComponent<VehicleWiperModule>();
    // The reference stays usable after this statement because the interaction component that holds
    // the command lives on in the scene.
    auto& command = Make("Wiper", car)->AddComponent<VehicleWiperInteraction>()->wiperCommand;
    EXPECT_EQ(&command.CommandName(), &command.startTitle);
    command.Execute(player);
    EXPECT_TRUE(wipers->IsRunning());
    EXPECT_EQ(&command.CommandName(), &command.stopTitle);
    command.Execute(player);
    EXPECT_FALSE(wipers->IsRunning());
}

// Covers three states: no vehicle bound, a vehicle without a driver, and a vehicle with one. Only
// the second allows either command.
TEST_F(VehicleInteractionCommandsTest, ChangeAndCustomizeRunOnlyWithoutADriverAndCallTheGameManager) {
    VehicleChangeCommand change;
    VehicleCustomizeCommand customize;
    EXPECT_FALSE(change.CanExecute(player)) << "no vehicle bound";
    change.Initialize(vehicle);
    customize.Initialize(vehicle);
    EXPECT_TRUE(change.CanExecute(player));
    EXPECT_TRUE(customize.CanExecute(player));

    auto* orbit = Make("Orbit");
    // The camera starts inactive so that finding it active afterwards shows the game manager did
    // part of its work before the missing screen made it throw.
    orbit->SetActive(false);
    game->globalOrbitCamera = orbit;
    // Without the interface scene the garage screens are not there: reaching for them shows the
    // commands got through to the game manager.
    using NorvixGames::VixGUI::UIScreenNotFoundException;
    EXPECT_THROW(change.Execute(player), UIScreenNotFoundException);
    EXPECT_THROW(customize.Execute(player), UIScreenNotFoundException);
    EXPECT_TRUE(orbit->ActiveSelf());

    Seat();
    EXPECT_FALSE(change.CanExecute(player));
    EXPECT_FALSE(customize.CanExecute(player));
}

} // namespace
