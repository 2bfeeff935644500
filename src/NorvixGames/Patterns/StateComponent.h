#pragma once
#include "NorvixGames/Patterns/IState.h"
#include "engine/core/Component.h"

namespace NorvixGames::Patterns {

// A state that is a scene component; concrete states override the hooks they need.
class StateComponent : public Engine::Behaviour, public IState {
public:
    void OnEnter() override {}
    void OnTick() override {}
    void OnFixedTick() override {}
    void OnExit() override {}

protected:
    StateComponent() = default;
};

} // namespace NorvixGames::Patterns
