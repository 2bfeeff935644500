#pragma once
#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/MissionSystem/IMissionRewardItem.h"

namespace NorvixGames::MissionSystem {

// An amount of one currency; name and icon come from the currency, looked up on each read.
class CurrencyReward : public IMissionRewardItem {
public:
    CurrencyReward() = default;
    CurrencyReward(CurrencySystem::GameCurrencyRef type, int32_t amount) : type(std::move(type)), amount(amount) {}

    // Resolving caches the currency, which reading does not change.
    mutable CurrencySystem::GameCurrencyRef type;
    int32_t amount = 0;

    std::string Name() const override;
    int32_t Amount() const override { return amount; }
    Engine::Sprite* Sprite() const override;
};

} // namespace NorvixGames::MissionSystem
