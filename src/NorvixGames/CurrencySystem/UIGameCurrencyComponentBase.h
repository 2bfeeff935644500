/*
 * Gives currency widgets a common currency reference, whose identifier is set in the scene.
 */
#pragma once
#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "engine/core/Component.h"

namespace NorvixGames::CurrencySystem {

class UIGameCurrencyComponentBase : public Engine::Behaviour {
public:
    // Scene data.
    GameCurrencyRef Currency;
};

} // namespace NorvixGames::CurrencySystem
