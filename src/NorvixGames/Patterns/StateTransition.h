#pragma once
#include <concepts>
#include <functional>
#include <type_traits>

#include "NorvixGames/Patterns/IState.h"
#include "engine/core/Object.h"

namespace NorvixGames::Patterns {

// Whether a transition may fire now.
using StateTransitionCondition = std::function<bool()>;

// How a machine holds a state: weakly for engine objects (state components), so a destroyed
// state reads as gone; plainly otherwise.
template <class T>
using StateRef = std::conditional_t<std::is_base_of_v<Engine::Object, T>, Engine::Ref<T>, T*>;

namespace StateDetail {
template <class T>
T* Get(const StateRef<T>& state) {
    if constexpr (std::is_pointer_v<StateRef<T>>) return state;
    else return state.Get();
}

// The state's own equality where its type defines one, identity otherwise.
template <class T>
bool SameState(const T* a, const T* b) {
    if (a == b) return true;
    if constexpr (std::equality_comparable<T>) return a && b && *a == *b;
    else return false;
}
} // namespace StateDetail

// A guarded move to To, from From or, when built without one, from any state. A From state that
// is destroyed later no longer matches anything.
template <class T = IState>
    requires std::derived_from<T, IState>
class StateTransition {
public:
    StateTransition(T* from, T* to, StateTransitionCondition condition)
        : from(from), to(to), condition(std::move(condition)), fromAnyState(from == nullptr) {}

    T* From() const { return StateDetail::Get<T>(from); }
    T* To() const { return StateDetail::Get<T>(to); }
    const StateTransitionCondition& Condition() const { return condition; }
    bool IsFromAnyState() const { return fromAnyState; }

    // Whether the transition leaves this state (the condition aside).
    bool Leaves(const T* state) const {
        if (fromAnyState) return true;
        const T* source = From();
        return source && StateDetail::SameState(source, state);
    }

private:
    StateRef<T> from;
    StateRef<T> to;
    StateTransitionCondition condition;
    bool fromAnyState;
};

} // namespace NorvixGames::Patterns
