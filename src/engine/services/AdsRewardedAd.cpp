/*
 * Loads a rewarded ad and wraps the caller's callback to run at its end.
 */
#include "engine/services/AdsRewardedAd.h"

#include "engine/services/AdsService.h"

namespace Engine {

void AdsRewardedAd::Load(const std::string& unitId, const AdRequest&, LoadCallback callback) {
    LoadAs<AdsRewardedAd>(unitId, std::move(callback));
}

void AdsRewardedAd::Show(std::function<void(AdReward)> onUserEarnedReward) {
    ShowAd([onUserEarnedReward = std::move(onUserEarnedReward)] {
        // Read when the ad has ended, so a SetReward during the show still counts.
        if (onUserEarnedReward) onUserEarnedReward(AdsService::Get().Reward());
    });
}

} // namespace Engine
