#pragma once
#include <concepts>
#include <stdexcept>
#include <vector>

#include "NorvixGames/Patterns/StateMachine.h"
#include "NorvixGames/Patterns/StateNotFoundException.h"

namespace NorvixGames::Patterns {

// A machine over a fixed array of states (not owned) addressed by type: a type names the first
// state of that type in array order. Enters the initial state at construction.
template <class T = IState>
    requires std::derived_from<T, IState>
class AdvancedStateMachine {
public:
    AdvancedStateMachine(const std::vector<T*>& states, int initialState)
        : states(states.begin(), states.end()) {
        if (initialState < 0 || static_cast<std::size_t>(initialState) >= this->states.size())
            throw std::out_of_range("initialState is not an index of states");
        stateMachine.ChangeState(StateDetail::Get<T>(this->states[static_cast<std::size_t>(initialState)]));
    }

    void Tick() { stateMachine.Tick(); }
    void FixedTick() { stateMachine.FixedTick(); }

    // Throws StateNotFoundException when no state is a TState.
    template <class TState>
        requires std::derived_from<TState, T>
    TState* GetState() const {
        for (const auto& entry : states)
            if (auto* state = dynamic_cast<TState*>(StateDetail::Get<T>(entry))) return state;
        throw StateNotFoundException();
    }

    template <class TState>
        requires std::derived_from<TState, T>
    void ChangeState() {
        stateMachine.ChangeState(GetState<TState>());
    }

    template <class TTo>
        requires std::derived_from<TTo, T>
    void AddTransition(StateTransitionCondition condition) {
        stateMachine.AddTransition(GetState<TTo>(), std::move(condition));
    }

    template <class TFrom, class TTo>
        requires std::derived_from<TFrom, T> && std::derived_from<TTo, T>
    void AddTransition(StateTransitionCondition condition) {
        stateMachine.AddTransition(GetState<TFrom>(), GetState<TTo>(), std::move(condition));
    }

    template <class TState>
    bool IsCurrentState() const {
        return stateMachine.template IsCurrentState<TState>();
    }

private:
    std::vector<StateRef<T>> states;
    StateMachine<T> stateMachine;
};

} // namespace NorvixGames::Patterns
