/*
 * Pays the extra part of a reward after an ad: Initialize arms the panel and loads the ad, a click
 * shows it, and the reward callback pays and disarms.
 */
#include "NorvixGames/VixGUI/CreditMultiplierAdPanel.h"

#include <string>

namespace NorvixGames::VixGUI {

void CreditMultiplierAdPanel::Awake() {
    if (adButton) adButton->OnClick.AddListener(this, &CreditMultiplierAdPanel::WatchAd);
}

void CreditMultiplierAdPanel::Initialize(int credit, CurrencySystem::GameCurrency& currency) {
    baseCredit = credit;
    creditCurrency = &currency;
    canPay = true;
    if (rewardedAd) rewardedAd->LoadAd();
    if (adButton) adButton->SetInteractable(true);
}

void CreditMultiplierAdPanel::WatchAd() {
    if (rewardedAd)
        rewardedAd->Show(Monetization::RewardCallback(this, [this](const std::string&, double) { Rewarded(); }));
}

void CreditMultiplierAdPanel::Rewarded() {
    if (!creditCurrency || !canPay) return;
    canPay = false;
    // The base credit is already paid, so only the rest is added: 50 at multiplier 3 adds 100.
    creditCurrency->Increase(static_cast<float>((multiplier - 1) * baseCredit), true);
    if (adButton) adButton->SetInteractable(false);
}

} // namespace NorvixGames::VixGUI
