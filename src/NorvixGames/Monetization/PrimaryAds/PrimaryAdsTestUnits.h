#pragma once
#include <string>

#include "NorvixGames/Patterns/SingletonSettingsAsset.h"
#include "engine/core/Json.h"

namespace NorvixGames::Monetization::PrimaryAds {

struct PrimaryTestUnitIDs {
    std::string Android;
    std::string IOS;
    ENGINE_FIELDS(Android, IOS)
};

// The ad network's test units for each ad format, loaded from the resources as
// "PrimaryAdsTestUnits"; empty when the asset is missing.
class PrimaryAdsTestUnits : public Patterns::SingletonSettingsAsset<PrimaryAdsTestUnits> {
public:
    PrimaryTestUnitIDs Banner;
    PrimaryTestUnitIDs Interstitial;
    PrimaryTestUnitIDs Rewarded;
    ENGINE_FIELDS(Banner, Interstitial, Rewarded)

    static PrimaryTestUnitIDs BannerUnits();
    static PrimaryTestUnitIDs InterstitialUnits();
    static PrimaryTestUnitIDs RewardedUnits();
};

} // namespace NorvixGames::Monetization::PrimaryAds
