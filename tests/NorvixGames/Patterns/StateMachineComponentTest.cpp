/*
 * Runs a state machine component whose states are components on the same object, driven by the
 * runtime's frames and physics steps. AddBrain fills the state list before creation runs, and the
 * initial state is entered on the first frame after that. Each frame ticks the current state and
 * then looks for a transition. The counting states record which hooks ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NorvixGames/Patterns/StateMachineComponent.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"

using namespace NorvixGames::Patterns;

namespace {

struct Counts {
    int enter = 0, tick = 0, fixed = 0, exit = 0;
};

struct CountingState : StateComponent {
    Counts counts;
    void OnEnter() override { ++counts.enter; }
    void OnTick() override { ++counts.tick; }
    void OnFixedTick() override { ++counts.fixed; }
    void OnExit() override { ++counts.exit; }
};
struct Patrol : CountingState {};
struct Chase : CountingState {};

struct Brain : StateMachineComponent<CountingState> {
    bool seesTarget = false;
    // Makes the edit hook callable from a test.
    void Edited() { OnEdited(); }

protected:
    void OnCreated() override {
        StateMachineComponent::OnCreated();
        // The check keeps a machine without states from asking for Patrol and Chase, since an
        // absent type raises an exception.
        if (!states.empty()) AddTransition<Patrol, Chase>([this] { return seesTarget; });
    }
};

class StateMachineComponentTest : public TestSupport::RuntimeTest {
protected:
    Engine::SceneObject* object = Make("enemy");
    Patrol* patrol = object->AddComponent<Patrol>();
    Chase* chase = object->AddComponent<Chase>();

    // Values set before creation, as a scene load does.
    Brain* AddBrain(std::vector<Engine::Ref<CountingState>> states, int initialState = 0) {
        // Without the suspension, AddComponent would run OnCreated at once, while the state list
        // is still empty.
        runtime->SuspendAwakeForTest();
        auto* brain = object->AddComponent<Brain>();
        brain->states = std::move(states);
        brain->initialState = initialState;
        runtime->ResumeAwakeForTest();
        return brain;
    }
};

TEST_F(StateMachineComponentTest, EntersOnTheFirstFrameTicksEveryFrameAndFollowsTransitions) {
    auto* brain = AddBrain({patrol, chase});
    EXPECT_EQ(patrol->counts.enter, 0) << "nothing entered at creation";
    Step();
    EXPECT_EQ(patrol->counts.enter, 1);
    EXPECT_EQ(patrol->counts.tick, 1);
    EXPECT_TRUE(brain->IsCurrentState<Patrol>());

    brain->seesTarget = true;
    // Patrol is still current when this frame starts; the condition then holds and Chase takes
    // over within the same Step.
    Step();
    EXPECT_EQ(patrol->counts.exit, 1);
    EXPECT_TRUE(brain->IsCurrentState<Chase>());
    // Taken as a baseline, since earlier frames may already have given Patrol physics steps.
    const int patrolFixed = patrol->counts.fixed;
    runtime->RunFor(0.1f);
    EXPECT_GT(chase->counts.fixed, 0);
    EXPECT_EQ(patrol->counts.fixed, patrolFixed) << "only the current state gets the physics step";
}

TEST_F(StateMachineComponentTest, DestroyingTheMachineExitsTheCurrentStateOnce) {
    struct Guard : CountingState {
        // The count lives outside the component because the guard is gone when it is checked.
        int* exits = nullptr;
        void OnExit() override { ++*exits; }
    };
    int exits = 0;
    auto* guard = object->AddComponent<Guard>();
    guard->exits = &exits;
    AddBrain({patrol, guard}, 1);
    Step();
    ASSERT_EQ(guard->counts.enter, 1);
    Engine::Object::Destroy(object);
    Step();
    EXPECT_EQ(exits, 1) << "states on the same object are still there while the machine is destroyed";
}

TEST_F(StateMachineComponentTest, MissingStatesAndEmptyArrays) {
    struct Flee : CountingState {};
    auto* brain = AddBrain({patrol});
    EXPECT_THROW(brain->GetState<Flee>(), StateNotFoundException);
    EXPECT_THROW(brain->ChangeState<Flee>(), StateNotFoundException);
    // With one type argument the transition starts from any state, so Flee is the missing target
    // here.
    EXPECT_THROW(brain->AddTransition<Flee>([] { return true; }), StateNotFoundException);

    // Added without AddBrain, so creation runs on an empty list.
    auto* empty = Make("empty")->AddComponent<Brain>();
    Engine::Log::Capture capture;
    Step();
    EXPECT_FALSE(empty->IsCurrentState<CountingState>()) << "nothing to enter";
    EXPECT_EQ(capture.Count(Engine::LogLevel::Exception), 0u);
}

TEST_F(StateMachineComponentTest, EditingClampsTheInitialStateIntoTheArray) {
    auto* brain = AddBrain({patrol, chase});
    struct Case {
        int initial;
        size_t count;
        int clamped;
    };
    // An index of 5 over two states becomes 1 and -3 becomes 0. Over no states the result is 0,
    // not the -1 that count minus one would give.
    for (const Case& c : {Case{5, 2, 1}, Case{-3, 2, 0}, Case{1, 2, 1}, Case{4, 0, 0}}) {
        brain->states.resize(c.count);
        brain->initialState = c.initial;
        brain->Edited();
        EXPECT_EQ(brain->initialState, c.clamped) << c.initial << " over " << c.count;
    }
}

} // namespace
