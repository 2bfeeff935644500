#pragma once
#include "NorvixGames/Monetization/RewardedAdData.h"
#include "NorvixGames/Patterns/SingletonComponent.h"

namespace NorvixGames::Monetization {

// The entry point for rewarded ads; no pacing.
class GlobalRewardedAdManager : public Patterns::SingletonComponent<GlobalRewardedAdManager> {
public:
    Engine::Ref<RewardedAdData> rewardedAd;

    // The callback runs only when the reward is earned.
    static void Show(RewardCallback callback);
    static bool IsReady();
};

} // namespace NorvixGames::Monetization
