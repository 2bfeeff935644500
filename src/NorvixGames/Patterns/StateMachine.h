#pragma once
#include <concepts>
#include <deque>

#include "NorvixGames/Patterns/IState.h"
#include "NorvixGames/Patterns/StateTransition.h"

namespace NorvixGames::Patterns {

// A finite-state machine over states it does not own. Transitions are searched in the order they
// were added, each condition called before its source state is compared; the first match fires,
// at most one per tick. StateMachine<> is the plain form over IState.
template <class T = IState>
    requires std::derived_from<T, IState>
class StateMachine {
public:
    T* CurrentState() const { return StateDetail::Get<T>(currentState); }

    // Exits the current state and enters the new one; changing to the current state does nothing,
    // changing to null leaves the machine without a state.
    void ChangeState(T* state) {
        T* current = CurrentState();
        if (state && StateDetail::SameState<T>(state, current)) return;
        if (current) current->OnExit();
        currentState = state;
        if (state) state->OnEnter();
    }

    void Tick() {
        if (T* current = CurrentState()) current->OnTick();
        T* next = nullptr;
        if (TryGetNextState(next)) ChangeState(next);
    }

    void FixedTick() {
        if (T* current = CurrentState()) current->OnFixedTick();
    }

    // Whether state is the very object held as the current state.
    bool IsCurrentState(const T* state) const { return state == CurrentState(); }

    template <class TState>
    bool IsCurrentState() const {
        return dynamic_cast<const TState*>(CurrentState()) != nullptr;
    }

    // From any state.
    void AddTransition(T* to, StateTransitionCondition condition) {
        transitions.emplace_back(nullptr, to, std::move(condition));
    }

    void AddTransition(T* from, T* to, StateTransitionCondition condition) {
        transitions.emplace_back(from, to, std::move(condition));
    }

private:
    bool TryGetNextState(T*& next) {
        // By index: a condition may add transitions (a deque keeps the running one in place).
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            const auto& transition = transitions[i];
            if (transition.Condition()() && transition.Leaves(CurrentState())) {
                next = transition.To();
                return true;
            }
        }
        return false;
    }

    StateRef<T> currentState{};
    std::deque<StateTransition<T>> transitions;
};

} // namespace NorvixGames::Patterns
