#pragma once
#include "NorvixGames/Monetization/PrimaryAds/PrimaryRewardedAd.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryRewardedAdData.h"

namespace NorvixGames::Monetization::PrimaryAds {

// The live rewarded ad of every rewarded asset.
class PrimaryRewardedAdManager {
public:
    // Created empty before the splash screen.
    static void Initialize();
    // The asset's live object, created on first use.
    static PrimaryRewardedAd& GetUnit(const PrimaryRewardedAdData& asset);
    static PrimaryRewardedAd* Find(const PrimaryRewardedAdData& asset);
    static size_t Count();
    // Starts the first load of every object made before the SDK was initialized.
    static void LoadPending();
};

} // namespace NorvixGames::Monetization::PrimaryAds
