#pragma once
#include <concepts>

#include "NorvixGames/Patterns/StateMachine.h"
#include "NorvixGames/Patterns/StateNotFoundException.h"

namespace NorvixGames::Patterns {

// The operations that address a machine's states by type: a type names the first state of that
// type in list order. Derived holds `states` (a list of state references) and `stateMachine`.
template <class Derived, class T>
class StatesByType {
public:
    // Throws StateNotFoundException when no state is a TState.
    template <class TState>
        requires std::derived_from<TState, T>
    TState* GetState() const {
        for (const auto& entry : Self().states)
            if (auto* state = dynamic_cast<TState*>(StateDetail::Get<T>(entry))) return state;
        throw StateNotFoundException();
    }

    template <class TState>
        requires std::derived_from<TState, T>
    void ChangeState() {
        Self().stateMachine.ChangeState(GetState<TState>());
    }

    template <class TTo>
        requires std::derived_from<TTo, T>
    void AddTransition(StateTransitionCondition condition) {
        Self().stateMachine.AddTransition(GetState<TTo>(), std::move(condition));
    }

    template <class TFrom, class TTo>
        requires std::derived_from<TFrom, T> && std::derived_from<TTo, T>
    void AddTransition(StateTransitionCondition condition) {
        Self().stateMachine.AddTransition(GetState<TFrom>(), GetState<TTo>(), std::move(condition));
    }

    template <class TState>
    bool IsCurrentState() const {
        return Self().stateMachine.template IsCurrentState<TState>();
    }

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
    Derived& Self() { return static_cast<Derived&>(*this); }
};

} // namespace NorvixGames::Patterns
