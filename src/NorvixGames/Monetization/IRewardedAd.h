#pragma once
#include "NorvixGames/Monetization/IAdUnit.h"
#include "NorvixGames/Monetization/RewardCallback.h"

namespace NorvixGames::Monetization {

class IRewardedAd : public virtual IAdUnit {
public:
    // The callback runs only when the ad's reward is earned.
    virtual void Show(RewardCallback onReward) = 0;
    virtual void LoadAd() = 0;
    virtual bool IsReady() = 0;
};

} // namespace NorvixGames::Monetization
