#include "Project/Scripts/UI/Screens/UIDailySpinMenuScreen.h"

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/ReviewSystem/ReviewManager.h"
#include "NorvixGames/TimedRewardSystem/TimedRewardSettings.h"
#include "engine/core/Log.h"

namespace Project {

void UIDailySpinMenuScreen::Start() {
    if (backButton) backButton->OnClick.AddListener(this, &UIDailySpinMenuScreen::BackPreviousScreen);
}

void UIDailySpinMenuScreen::HoldCredit(int amount) {
    auto* currency = NorvixGames::CurrencySystem::GameCurrencySettings::Instance();
    if (!currency) return;
    std::vector<NorvixGames::CurrencySystem::StoredRecord> collection;
    if (auto* reward = NorvixGames::TimedRewardSystem::TimedRewardManager::GetRewardType(rewardTypeKey))
        collection.push_back(reward->SaveRecord());
    currency->Credit.Hold(static_cast<float>(amount), std::move(collection));
}

void UIDailySpinMenuScreen::GiveCredit(int amount) {
    if (auto* currency = NorvixGames::CurrencySystem::GameCurrencySettings::Instance()) {
        auto& credit = currency->Credit;
        const auto value = static_cast<float>(amount);
        if (credit.Held() >= value) credit.Release(value);
        else credit.Increase(value, true);
    } else {
        Engine::Log::Error("No currency settings to add the spin's credit to.");
    }
    NorvixGames::ReviewSystem::ReviewManager::OpenReviewDialog();
}

} // namespace Project
