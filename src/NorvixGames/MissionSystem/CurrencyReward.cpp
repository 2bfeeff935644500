/*
 * Resolves the currency reference on each call for name and icon; an unresolved currency gives an
 * empty name and a null icon.
 */
#include "NorvixGames/MissionSystem/CurrencyReward.h"

namespace NorvixGames::MissionSystem {

std::string CurrencyReward::Name() const {
    auto* currency = type.GetBase();
    return currency ? currency->Name : std::string();
}

Engine::Sprite* CurrencyReward::Sprite() const {
    auto* currency = type.GetBase();
    return currency ? currency->Icon.Get() : nullptr;
}

} // namespace NorvixGames::MissionSystem
