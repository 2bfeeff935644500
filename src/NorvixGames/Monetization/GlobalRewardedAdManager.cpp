/*
 * Routes rewarded requests to the unit held by the scene's manager. Without a manager or a unit,
 * Show logs an error and drops the callback uncalled, and IsReady is false.
 */
#include "NorvixGames/Monetization/GlobalRewardedAdManager.h"

#include "NorvixGames/Monetization/MonetizationUtility.h"

namespace NorvixGames::Monetization {

void GlobalRewardedAdManager::Show(RewardCallback callback) {
    auto* manager = Instance();
    if (!manager || !manager->rewardedAd) {
        MonetizationUtility::LogError("No rewarded ad manager with an ad in the scene; the rewarded request is ignored.");
        return;
    }
    manager->rewardedAd->Show(std::move(callback));
}

bool GlobalRewardedAdManager::IsReady() {
    auto* manager = Instance();
    return manager && manager->rewardedAd && manager->rewardedAd->IsReady();
}

} // namespace NorvixGames::Monetization
