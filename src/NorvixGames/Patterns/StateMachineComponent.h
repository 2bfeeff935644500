#pragma once
#include <algorithm>
#include <concepts>
#include <stdexcept>
#include <vector>

#include "NorvixGames/Patterns/StateComponent.h"
#include "NorvixGames/Patterns/StateMachine.h"
#include "NorvixGames/Patterns/StatesByType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace NorvixGames::Patterns {

// Drives a machine over state components from the engine's frame and physics steps: the initial
// state is entered on the first frame, the machine ticks every frame and fixed-ticks every
// physics step, and destruction exits the current state. Subclasses extend the protected hooks,
// calling the base hook. StateMachineComponent<> is the form over StateComponent.
template <class T = StateComponent>
    requires std::derived_from<T, StateComponent>
class StateMachineComponent : public Engine::Behaviour, public StatesByType<StateMachineComponent<T>, T> {
public:
    // Scene data.
    int initialState = 0;
    std::vector<Engine::Ref<T>> states;

    void Awake() final { OnCreated(); }
    void Start() final { OnFirstFrame(); }
    void Update() final { OnFrame(); }
    void FixedUpdate() final { OnPhysicsStep(); }
    void OnDestroy() final { OnDestroyed(); }


protected:
    StateMachineComponent() = default;

    // A fresh machine, also for a copy made from a template.
    virtual void OnCreated() { stateMachine = StateMachine<T>(); }

    // With no states there is nothing to enter.
    virtual void OnFirstFrame() {
        if (states.empty()) return;
        if (initialState < 0 || static_cast<std::size_t>(initialState) >= states.size())
            throw std::out_of_range("initialState is not an index of states");
        stateMachine.ChangeState(states[static_cast<std::size_t>(initialState)].Get());
    }

    virtual void OnFrame() { stateMachine.Tick(); }
    virtual void OnPhysicsStep() { stateMachine.FixedTick(); }
    virtual void OnDestroyed() { stateMachine.ChangeState(nullptr); }

    // After the values were edited: initialState back into the indexes of states.
    virtual void OnEdited() {
        const int last = static_cast<int>(states.size()) - 1;
        initialState = last < 0 ? 0 : std::clamp(initialState, 0, last);
    }

private:
    friend class StatesByType<StateMachineComponent<T>, T>;
    StateMachine<T> stateMachine;
};

} // namespace NorvixGames::Patterns
