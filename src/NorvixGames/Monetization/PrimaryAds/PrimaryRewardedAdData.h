/*
 * Describes a rewarded asset by joining the general rewarded calls with this backend's
 * identifiers, whose test units are the rewarded ones.
 */
#pragma once
#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdUnitData.h"
#include "NorvixGames/Monetization/RewardedAdData.h"
#include "engine/core/Json.h"

namespace NorvixGames::Monetization::PrimaryAds {

class PrimaryRewardedAdData : public RewardedAdData, public PrimaryAdUnitData<&PrimaryAdsTestUnits::RewardedUnits> {
public:
    void Show(RewardCallback onReward) override;
    void LoadAd() override;
    bool IsReady() override;

    ENGINE_FIELDS(testMode, androidUnitID, iosUnitID)
};

} // namespace NorvixGames::Monetization::PrimaryAds
