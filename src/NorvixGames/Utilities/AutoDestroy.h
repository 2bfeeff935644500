#pragma once
#include "engine/core/Component.h"

namespace NorvixGames::Utilities {

// Destroys its own object `duration` seconds of game time after creation.
class AutoDestroy : public Engine::Behaviour {
public:
    float duration = 0.f;

    void Awake() override;
};

} // namespace NorvixGames::Utilities
