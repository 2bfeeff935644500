#include "NorvixGames/Monetization/RewardedAdEvent.h"

#include "NorvixGames/Monetization/AdReadiness.h"

namespace NorvixGames::Monetization {

void RewardedAdEvent::Awake() {
    if (rewardedAd) AdReadiness::Begin(*rewardedAd, isReady);
}

void RewardedAdEvent::Update() {
    if (rewardedAd) AdReadiness::Poll(*rewardedAd, isReady, onReady, onNotReady);
}

void RewardedAdEvent::Show() {
    if (!rewardedAd) return;
    // The owner check skips the notice once this component is gone.
    rewardedAd->Show(RewardCallback(this, [this](const std::string&, double) { onReward.Invoke(); }));
}

} // namespace NorvixGames::Monetization
