/*
 * Shows a rewarded ad and passes its reward to the caller's callback. A request without a ready ad
 * is remembered, and OnLoaded completes it.
 */
#include "NorvixGames/Monetization/PrimaryAds/PrimaryRewardedAd.h"

#include <cmath>

namespace NorvixGames::Monetization::PrimaryAds {

PrimaryRewardedAd::PrimaryRewardedAd(std::string id) : PrimaryFullScreenAd(std::move(id), "Rewarded") {}

void PrimaryRewardedAd::Show(RewardCallback callback) {
    if (RefuseWhileShowing()) return;
    // The latest request replaces the callback of one still waiting; a refused show leaves it
    // untouched.
    onReward = std::move(callback);
    if (!IsReady()) {
        showOnLoad = true;
        LoadAd();
        return;
    }
    showOnLoad = false;
    MarkShowing();
    // The handler holds its own copy, so a later request cannot redirect this ad's reward.
    adUnit->Show([granted = onReward](Engine::AdReward reward) {
        // NaN, infinity or -1 grants nothing, while 0 passes and is granted.
        if (!std::isfinite(reward.Amount) || reward.Amount < 0) {
            MonetizationUtility::LogError("Rewarded ad reward of " + reward.Type + " has an invalid amount; nothing is granted.");
            return;
        }
        MonetizationUtility::Log("Rewarded ad granted a reward of " + std::to_string(reward.Amount) + " " + reward.Type + ".");
        granted(reward.Type, reward.Amount);
    });
}

void PrimaryRewardedAd::OnLoaded() {
    if (!showOnLoad) return;
    if (onReward.IsOwnerAway()) {
        // The screen that asked is gone: the ad stays loaded for the next request instead of
        // popping up over something else.
        showOnLoad = false;
        MonetizationUtility::Log("Rewarded ad show request expired before the ad loaded.");
        return;
    }
    Show(onReward);
}

} // namespace NorvixGames::Monetization::PrimaryAds
