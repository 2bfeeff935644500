#pragma once
#include "NorvixGames/CurrencySystem/GameCurrency.h"
#include "NorvixGames/Monetization/RewardedAdData.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace NorvixGames::VixGUI {

// Offers a rewarded ad that multiplies a credit reward just paid: one ad pays once per Initialize.
class CreditMultiplierAdPanel : public Engine::Behaviour {
public:
    int multiplier = 2;
    Engine::Ref<Engine::Button> adButton;
    Engine::Ref<Monetization::RewardedAdData> rewardedAd;

    // The currency must outlive the panel's pending ad.
    void Initialize(int credit, CurrencySystem::GameCurrency& currency);
    void WatchAd();

    void Awake() override;

private:
    void Rewarded();

    CurrencySystem::GameCurrency* creditCurrency = nullptr;
    int baseCredit = 0;
    bool canPay = false;
};

} // namespace NorvixGames::VixGUI
