#include "Project/Scripts/UI/Screens/UIDailySpinMenuScreen.h"

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/ReviewSystem/ReviewManager.h"
#include "engine/core/Log.h"

namespace Project {

void UIDailySpinMenuScreen::Start() {
    if (backButton) backButton->OnClick.AddListener(this, &UIDailySpinMenuScreen::BackPreviousScreen);
}

void UIDailySpinMenuScreen::GiveCredit(int amount) {
    if (auto* currency = NorvixGames::CurrencySystem::GameCurrencySettings::Instance())
        currency->Credit.Increase(static_cast<float>(amount), true);
    else Engine::Log::Error("No currency settings to add the spin's credit to.");
    NorvixGames::ReviewSystem::ReviewManager::OpenReviewDialog();
}

} // namespace Project
