#pragma once
#include "NorvixGames/Monetization/PrimaryAds/PrimaryFullScreenAd.h"
#include "NorvixGames/Monetization/RewardCallback.h"
#include "engine/services/AdsRewardedAd.h"

namespace NorvixGames::Monetization::PrimaryAds {

// The live rewarded ad of one rewarded asset. A show asked for while no ad is loaded is kept and
// made when the load completes, with the latest callback, unless that callback's owner went away
// meanwhile; the reward reaches the callback only when earned, with a finite, non-negative amount.
class PrimaryRewardedAd : public PrimaryFullScreenAd<Engine::AdsRewardedAd> {
public:
    explicit PrimaryRewardedAd(std::string unitID);

    void Show(RewardCallback onReward);
    bool ShowOnLoad() const { return showOnLoad; }

protected:
    void OnLoaded() override;

private:
    RewardCallback onReward;
    bool showOnLoad = false;
};

} // namespace NorvixGames::Monetization::PrimaryAds
