#include "engine/services/AdsRewardedAd.h"

#include "engine/services/AdsService.h"

namespace Engine {

void AdsRewardedAd::Load(const std::string& unitId, const AdRequest&, LoadCallback callback) {
    auto outcome = AdsService::Get().TakeLoadOutcome(unitId);
    AdsService::PostWork([unitId, outcome, callback = std::move(callback)] {
        if (!callback) return;
        if (outcome) callback(nullptr, outcome);
        else callback(std::make_shared<AdsRewardedAd>(unitId), std::nullopt);
    });
}

void AdsRewardedAd::Show(std::function<void(AdReward)> onUserEarnedReward) {
    ShowAd([onUserEarnedReward = std::move(onUserEarnedReward)] {
        if (onUserEarnedReward) onUserEarnedReward(AdsService::Get().Reward());
    });
}

} // namespace Engine
