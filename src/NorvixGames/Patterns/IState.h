#pragma once

namespace NorvixGames::Patterns {

// One state of a StateMachine.
class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    virtual void OnTick() = 0;
    virtual void OnFixedTick() = 0;
    virtual void OnExit() = 0;
};

} // namespace NorvixGames::Patterns
