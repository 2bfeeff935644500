/*
 * Pays a wheel spin in two steps: HoldCredit sets the amount aside when the wheel's item is
 * picked, and GiveCredit turns it into credit, shows it and asks for a review. Both must get the
 * same amount, since the second compares it with what is held.
 */
#include "Project/Scripts/UI/Screens/UIDailySpinMenuScreen.h"

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/ReviewSystem/ReviewManager.h"
#include "NorvixGames/TimedRewardSystem/TimedRewardSettings.h"
#include "engine/core/Log.h"
#include "engine/localization/LocalizedString.h"

namespace Project {

void UIDailySpinMenuScreen::Start() {
    if (backButton) backButton->OnClick.AddListener(this, &UIDailySpinMenuScreen::BackPreviousScreen);
}

void UIDailySpinMenuScreen::OnScreenLoad() {
    UIScreen::OnScreenLoad();
    if (resultText) resultText->SetText("");
}

void UIDailySpinMenuScreen::HoldCredit(int amount) {
    auto* currency = NorvixGames::CurrencySystem::GameCurrencySettings::Instance();
    if (!currency) return;
    // Stays empty when no reward type has the key; the credit is then held without a reward
    // record.
    std::vector<NorvixGames::CurrencySystem::StoredRecord> collection;
    if (auto* reward = NorvixGames::TimedRewardSystem::TimedRewardManager::GetRewardType(rewardTypeKey))
        collection.push_back(reward->SaveRecord());
    currency->Credit.Hold(static_cast<float>(amount), std::move(collection));
}

void UIDailySpinMenuScreen::GiveCredit(int amount) {
    auto* currency = NorvixGames::CurrencySystem::GameCurrencySettings::Instance();
    if (currency) {
        auto& credit = currency->Credit;
        const auto value = static_cast<float>(amount);
        // Credit already held is released, not increased: with 500 held, a spin of 500 releases
        // 500; with nothing held, it increases the credit by 500.
        if (credit.Held() >= value) credit.Release(value);
        else credit.Increase(value, true);
    } else {
        Engine::Log::Error("No currency settings to add the spin's credit to.");
    }
    if (resultText) {
        Engine::LocalizedString line("UI", "SpinResult");
        line.AddVariable("amount", currency ? currency->Credit.ToStringVal(static_cast<float>(amount), false, false, true)
                                            : std::to_string(amount));
        resultText->SetText(line.GetLocalizedString());
    }
    NorvixGames::ReviewSystem::ReviewManager::OpenReviewDialog();
}

} // namespace Project
