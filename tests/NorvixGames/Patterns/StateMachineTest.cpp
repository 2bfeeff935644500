/*
 * Exercises the plain state machine and the advanced one built on a list of states addressed by
 * type. Changing state exits the old state and then enters the new one. Tick runs the current
 * state first and then asks the transition conditions in the order they were added, firing at most
 * one. The recording states write each hook to a shared log, which Take returns and empties so
 * that each check sees only the newest calls. The machines work on pointers to states owned by the
 * fixture or the test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "NorvixGames/Patterns/AdvancedStateMachine.h"
#include "NorvixGames/Patterns/StateMachine.h"

using namespace NorvixGames::Patterns;

namespace {

using Log = std::vector<std::string>;

struct RecordingState : IState {
    RecordingState(Log* log, std::string name) : log(log), name(std::move(name)) {}
    void OnEnter() override { log->push_back(name + ".enter"); }
    void OnTick() override { log->push_back(name + ".tick"); }
    void OnFixedTick() override { log->push_back(name + ".fixed"); }
    void OnExit() override { log->push_back(name + ".exit"); }
    Log* log;
    std::string name;
};
struct Idle : RecordingState {
    using RecordingState::RecordingState;
};
struct Walk : RecordingState {
    using RecordingState::RecordingState;
};
struct Jump : RecordingState {
    using RecordingState::RecordingState;
};

class StateMachineTest : public ::testing::Test {
protected:
    Log log;
    Idle idle{&log, "idle"};
    Walk walk{&log, "walk"};
    Jump jump{&log, "jump"};
    StateMachine<> machine;

    // The exchange leaves an empty log behind, so calling Take alone discards setup entries.
    Log Take() { return std::exchange(log, {}); }
};

TEST_F(StateMachineTest, ChangeStateExitsThenEntersAndIgnoresTheCurrentState) {
    EXPECT_EQ(machine.CurrentState(), nullptr);
    machine.ChangeState(&idle);
    EXPECT_EQ(Take(), (Log{"idle.enter"}));
    // Entering the current state again is ignored, with neither exit nor enter.
    machine.ChangeState(&idle);
    EXPECT_TRUE(Take().empty());
    machine.ChangeState(&walk);
    EXPECT_EQ(Take(), (Log{"idle.exit", "walk.enter"}));
    EXPECT_TRUE(machine.IsCurrentState(&walk));
    EXPECT_FALSE(machine.IsCurrentState(&idle));
    EXPECT_TRUE(machine.IsCurrentState<Walk>());
    // The type query also accepts a base class of the current state.
    EXPECT_TRUE(machine.IsCurrentState<RecordingState>());
    EXPECT_FALSE(machine.IsCurrentState<Idle>());

    // Null is a valid target: walk is exited and nothing is entered, after which both ticks do
    // nothing.
    machine.ChangeState(nullptr);
    EXPECT_EQ(Take(), (Log{"walk.exit"}));
    EXPECT_EQ(machine.CurrentState(), nullptr);
    machine.Tick();
    machine.FixedTick();
    EXPECT_TRUE(Take().empty());
}

TEST_F(StateMachineTest, ATypeWithItsOwnEqualityDecidesWhatIsTheCurrentState) {
    struct Named : IState {
        explicit Named(int id) : id(id) {}
        void OnEnter() override { ++entered; }
        void OnTick() override {}
        void OnFixedTick() override {}
        void OnExit() override {}
        // The machine uses this operator to decide whether a change is needed, so two objects with
        // the same id count as one state.
        bool operator==(const Named& other) const { return id == other.id; }
        int id;
        int entered = 0;
    };
    Named first(1), twin(1), other(2);
    StateMachine<Named> named;
    named.ChangeState(&first);
    // The twin equals first, so the change is skipped and first stays current.
    named.ChangeState(&twin);
    EXPECT_EQ(named.CurrentState(), &first);
    EXPECT_EQ(twin.entered, 0);
    EXPECT_FALSE(named.IsCurrentState(&twin)) << "IsCurrentState is identity";
    named.ChangeState(&other);
    EXPECT_EQ(other.entered, 1);
}

TEST_F(StateMachineTest, TickRunsTheStateThenFiresTheFirstMatchingTransition) {
    struct Case {
        const char* name;
        bool anyFirst;  // a from-any transition to jump added before the from-idle one to walk
        bool anyHolds;
        bool idleHolds;
        const char* next;
    };
    // The condition results and the order of adding decide the winner. When both hold, adding the
    // from-any transition first leads to jump, and adding it second leads to walk.
    for (const Case& c : {Case{"both hold, added first wins", true, true, true, "jump"},
                          Case{"from-state added first wins", false, true, true, "walk"},
                          Case{"only the later holds", true, false, true, "walk"},
                          Case{"none holds", true, false, false, "idle"}}) {
        SCOPED_TRACE(c.name);
        StateMachine<> m;
        auto any = [&] { return c.anyHolds; };
        auto fromIdle = [&] { return c.idleHolds; };
        if (c.anyFirst) {
            m.AddTransition(&jump, any);
            m.AddTransition(&idle, &walk, fromIdle);
        } else {
            m.AddTransition(&idle, &walk, fromIdle);
            m.AddTransition(&jump, any);
        }
        m.ChangeState(&idle);
        // Drops the idle.enter entry, so the expected log starts with the tick.
        Take();
        m.Tick();
        Log expected{"idle.tick"};
        if (std::string(c.next) != "idle")
            expected.insert(expected.end(), {"idle.exit", std::string(c.next) + ".enter"});
        EXPECT_EQ(Take(), expected);
    }
}

TEST_F(StateMachineTest, ConditionsRunInOrderUntilAMatchEvenForTransitionsFromOtherStates) {
    Log calls;
    // The comma expression records the call and then yields true, so each of these conditions
    // always holds.
    machine.AddTransition(&walk, &jump, [&] { return calls.push_back("walk->jump"), true; });
    machine.AddTransition(&idle, &walk, [&] { return calls.push_back("idle->walk"), true; });
    machine.AddTransition(&idle, [&] { return calls.push_back("any->idle"), true; });
    machine.ChangeState(&idle);

    machine.Tick();
    EXPECT_EQ(calls, (Log{"walk->jump", "idle->walk"})) << "the first condition is asked though it leaves walk";
    EXPECT_TRUE(machine.IsCurrentState(&walk)) << "at most one transition per tick";

    calls.clear();
    // Walk is now current, so the first transition applies and the search ends after one
    // condition.
    machine.Tick();
    EXPECT_EQ(calls, (Log{"walk->jump"}));
    EXPECT_TRUE(machine.IsCurrentState(&jump));

    calls.clear();
    Take();
    // From jump neither of the first two transitions applies though both conditions hold, so the
    // search runs on to the from-any one.
    machine.Tick();
    EXPECT_EQ(calls, (Log{"walk->jump", "idle->walk", "any->idle"}));
    EXPECT_EQ(Take(), (Log{"jump.tick", "jump.exit", "idle.enter"}));

    machine.FixedTick();
    EXPECT_EQ(Take(), (Log{"idle.fixed"})) << "no transitions on the physics step";
    // The count is still the 3 from the last Tick, so FixedTick asked no condition.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(StateMachineTest, ATransitionToTheCurrentStateDoesNothing) {
    machine.AddTransition(&idle, [] { return true; });
    machine.ChangeState(&idle);
    Take();
    machine.Tick();
    // The condition holds, but its target is already current, so idle is neither exited nor
    // entered again.
    EXPECT_EQ(Take(), (Log{"idle.tick"}));
}

TEST_F(StateMachineTest, AConditionMayAddTransitionsWhileTheSearchRuns) {
    machine.AddTransition(&walk, [&] {
        // Adding 64 entries is likely to make the underlying storage grow, so a search that held a
        // reference or iterator into it would break here.
        for (int i = 0; i < 64; ++i) machine.AddTransition(&jump, [] { return false; });
        return false;
    });
    machine.ChangeState(&idle);
    EXPECT_NO_THROW(machine.Tick());
    EXPECT_TRUE(machine.IsCurrentState(&idle));
}

TEST_F(StateMachineTest, AdvancedMachineEntersItsInitialStateAndAddressesStatesByType) {
    Idle secondIdle{&log, "idle2"};
    // Index 1 picks idle2 as the start, although a lookup by the type Idle finds the entry at
    // index 0.
    AdvancedStateMachine<> advanced({&idle, &secondIdle, &walk}, 1);
    EXPECT_EQ(Take(), (Log{"idle2.enter"})) << "entered inside the constructor";
    EXPECT_EQ(advanced.GetState<Idle>(), &idle) << "the first of its type in array order";
    EXPECT_EQ(advanced.GetState<RecordingState>(), &idle);

    bool go = false;
    advanced.AddTransition<Idle, Walk>([&] { return go; });
    advanced.AddTransition<Idle>([] { return false; });
    advanced.Tick();
    EXPECT_EQ(Take(), (Log{"idle2.tick"})) << "from Idle means the first Idle, not the current one";

    // This moves from idle2 to idle, the first of its type, which is also the state the Idle to
    // Walk transition starts from.
    advanced.ChangeState<Idle>();
    go = true;
    advanced.Tick();
    EXPECT_TRUE(advanced.IsCurrentState<Walk>());
    advanced.FixedTick();
    EXPECT_EQ(Take(), (Log{"idle2.exit", "idle.enter", "idle.tick", "idle.exit", "walk.enter", "walk.fixed"}));
}

TEST_F(StateMachineTest, AdvancedMachineRaisesStateNotFoundForAMissingType) {
    AdvancedStateMachine<> advanced({&idle, &walk}, 0);
    EXPECT_THROW(advanced.GetState<Jump>(), StateNotFoundException);
    EXPECT_THROW(advanced.ChangeState<Jump>(), StateNotFoundException);
    EXPECT_THROW(advanced.AddTransition<Jump>([] { return true; }), StateNotFoundException);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_THROW((advanced.AddTransition<Idle, Jump>([] { return true; })), StateNotFoundException);
    // The failed calls left the current state as it was.
    EXPECT_TRUE(advanced.IsCurrentState<Idle>());

    // The initial index must be below the number of states: 1 is out of range for one state, and 0
    // for none.
    EXPECT_THROW(AdvancedStateMachine<>({&idle}, 1), std::out_of_range);
    EXPECT_THROW(AdvancedStateMachine<>({}, 0), std::out_of_range);
}

} // namespace
