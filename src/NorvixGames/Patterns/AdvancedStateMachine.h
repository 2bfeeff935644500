#pragma once
#include <concepts>
#include <stdexcept>
#include <vector>

#include "NorvixGames/Patterns/StateMachine.h"
#include "NorvixGames/Patterns/StatesByType.h"

namespace NorvixGames::Patterns {

// A machine over a fixed array of states (not owned) addressed by type: a type names the first
// state of that type in array order. Enters the initial state at construction.
template <class T = IState>
    requires std::derived_from<T, IState>
class AdvancedStateMachine : public StatesByType<AdvancedStateMachine<T>, T> {
public:
    AdvancedStateMachine(const std::vector<T*>& states, int initialState)
        : states(states.begin(), states.end()) {
        if (initialState < 0 || static_cast<std::size_t>(initialState) >= this->states.size())
            throw std::out_of_range("initialState is not an index of states");
        stateMachine.ChangeState(StateDetail::Get<T>(this->states[static_cast<std::size_t>(initialState)]));
    }

    void Tick() { stateMachine.Tick(); }
    void FixedTick() { stateMachine.FixedTick(); }


private:
    friend class StatesByType<AdvancedStateMachine<T>, T>;
    std::vector<StateRef<T>> states;
    StateMachine<T> stateMachine;
};

} // namespace NorvixGames::Patterns
