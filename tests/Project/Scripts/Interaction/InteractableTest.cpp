/*
 * Checks how an interactable marks its colliders, switches them on and off, and runs its commands.
 * Probe commands write each question and each execution to a shared log, so the tests can compare
 * the exact order of calls. Input reaches the commands through TouchInput: Press sets a button and
 * steps one frame, and RunCommands then has to be called within that frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Project/Scripts/Interaction/IInteractor.h"
#include "Project/Scripts/Interaction/Interactable.h"
#include "Project/Scripts/Interaction/InteractionCollider.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TouchInput.h"
#include "engine/localization/LocalizedString.h"
#include "engine/physics/BoxCollider.h"

using namespace Engine;
using namespace Project;

namespace {

struct Calls {
    std::vector<std::string> log;
};

// A command on a named button that records what it is asked.
struct ProbeCommand : IInteractionCommand {
    // The log is held by pointer and must outlive the command; the fixture's own log does.
    ProbeCommand(std::string name, Constants::Input input, bool allow, Calls* calls)
        : name(std::move(name)), input(input), allow(allow), calls(calls) {}
    std::string name;
    Constants::Input input;
    bool allow;
    Calls* calls;
    std::function<void()> onExecute;

    const LocalizedString& CommandName() const override { return title; }
    const LocalizedString& CommandHelpString() const override { return title; }
    Constants::Input CommandInputName() const override { return input; }
    Sprite* CommandInputIcon() const override { return nullptr; }
    // True only in the frame in which the button went down, not while it is held.
    bool GetInputValue() override { return TouchInput::GetButtonDown(Constants::InputName(input)); }
    bool CanExecute(IInteractor*) override {
        // Logged before the answer is given, so a refused command leaves a line as well.
        calls->log.push_back(name + ".CanExecute");
        return allow;
    }
    void Execute(IInteractor*) override {
        calls->log.push_back(name + ".Execute");
        // Lets a test act from within a running command, for example to change the list it came
        // from.
        if (onExecute) onExecute();
    }
    LocalizedString title;
};

struct TestInteractable : Interactable {
    std::vector<IInteractionCommand*> commands;
    // Returns the live list by reference, so a change made by a command reaches the very vector
    // the interactable handed out.
    const std::vector<IInteractionCommand*>& Commands() override { return commands; }
};

struct TestActor : IInteractor {
    SceneObject* object = nullptr;
    SceneObject* GetSceneObject() const override { return object; }
};

class InteractableTest : public TestSupport::RuntimeTest {
protected:
    static BoxCollider* Collider(const char* name) { return Make(name)->AddComponent<BoxCollider>(); }
    // Components made in one batch are created together, as in a loaded scene.
    TestInteractable* Create(std::vector<Ref<Engine::Collider>> colliders) {
        runtime->SuspendAwakeForTest();
        auto* interactable = Make("Interactable")->AddComponent<TestInteractable>();
        // The creation hook reads this list to place the markers, so it is filled while creation
        // is suspended; set after the hook, it would mark nothing.
        interactable->colliders = std::move(colliders);
        runtime->ResumeAwakeForTest();
        return interactable;
    }
    void Press(Constants::Input input) {
        TouchInput::PressButton(Constants::InputName(input));
        Step();
    }
    Calls calls;
};

TEST_F(InteractableTest, CreationMarksEachColliderWithItsSource) {
    auto* plain = Collider("plain");
    auto* marked = Collider("marked");
    // This collider already carries a marker before the interactable exists. It has to be reused,
    // which is why exactly one is expected below.
    auto* existing = marked->GetSceneObject()->AddComponent<InteractionCollider>();
    auto* first = Create({plain, marked});

    auto* plainMarker = plain->GetSceneObject()->GetComponent<InteractionCollider>();
    ASSERT_NE(plainMarker, nullptr);
    EXPECT_EQ(plainMarker->Source(), first);
    EXPECT_EQ(marked->GetSceneObject()->GetComponents<InteractionCollider>().size(), 1u);
    EXPECT_EQ(existing->Source(), first);

    // A shared collider points at the interactable created last.
    auto* second = Create({marked});
    EXPECT_EQ(existing->Source(), second);
    // The second interactable does not list the plain collider, so that marker keeps its first
    // source.
    EXPECT_EQ(plainMarker->Source(), first);
}

TEST_F(InteractableTest, EmptyColliderListMarksNothing) {
    auto* loose = Collider("loose");
    Create({});
    EXPECT_EQ(loose->GetSceneObject()->GetComponent<InteractionCollider>(), nullptr);
}

TEST_F(InteractableTest, SetEnableCollidersSwitchesEveryListedCollider) {
    auto* one = Collider("one");
    auto* two = Collider("two");
    auto* interactable = Create({one, two});
    interactable->SetEnableColliders(false);
    EXPECT_FALSE(one->Enabled());
    EXPECT_FALSE(two->Enabled());
    // The interactable's list still refers to this collider. After the step has carried out the
    // destruction, the next switch has to pass over the dead entry and still reach the other one.
    Object::Destroy(two->GetSceneObject());
    Step();
    interactable->SetEnableColliders(true);
    EXPECT_TRUE(one->Enabled());
}

TEST_F(InteractableTest, CommandsRunOnlyWhenTheirInputFiredAndTheyAllow) {
    ProbeCommand door{"door", Constants::Input::VehicleDoorToggle, true, &calls};
    ProbeCommand handle{"handle", Constants::Input::VehicleDoorToggle, true, &calls};
    ProbeCommand locked{"locked", Constants::Input::VehicleDoorToggle, false, &calls};
    ProbeCommand other{"other", Constants::Input::VehicleGetOn, true, &calls};
    auto* interactable = Create({});
    // The list order is the order of the run. "other" stands between two commands that fire, which
    // shows that a command without input is skipped and does not end the run.
    interactable->commands = {&door, &other, &handle, &locked};
    TestActor actor;

    // A frame without any press.
    Step();
    interactable->RunCommands(&actor);
    EXPECT_TRUE(calls.log.empty()) << "CanExecute is asked only after the input fired";

    Press(Constants::Input::VehicleDoorToggle);
    interactable->RunCommands(&actor);
    // "locked" is asked but not executed, and "other" is not even asked, because its button was
    // not pressed.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"door.CanExecute", "door.Execute", "handle.CanExecute",
                                                    "handle.Execute", "locked.CanExecute"}));

    // Held down: pressed-this-frame commands fire once.
    calls.log.clear();
    Step();
    interactable->RunCommands(&actor);
    EXPECT_TRUE(calls.log.empty());
}

TEST_F(InteractableTest, ACommandThatChangesTheListDoesNotDisturbTheRun) {
    auto* interactable = Create({});
    ProbeCommand first{"first", Constants::Input::PrimaryInteraction, true, &calls};
    ProbeCommand second{"second", Constants::Input::PrimaryInteraction, true, &calls};
    // Twenty entries outgrow the storage made for two, so a loop over the live vector would be
    // left with dangling iterators.
    first.onExecute = [&] { interactable->commands.assign(20, &first); };
    interactable->commands = {&first, &second};
    TestActor actor;
    Press(Constants::Input::PrimaryInteraction);
    interactable->RunCommands(&actor);
    // "second" still runs although it is no longer in the list, and "first" runs once although it
    // is now in there twenty times: the run follows the list as it stood at the start.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"first.CanExecute", "first.Execute", "second.CanExecute",
                                                    "second.Execute"}));
}

} // namespace
