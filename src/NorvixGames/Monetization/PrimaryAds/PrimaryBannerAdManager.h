#pragma once
#include "NorvixGames/Monetization/PrimaryAds/PrimaryBannerAd.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryBannerAdData.h"

namespace NorvixGames::Monetization::PrimaryAds {

// The live banner ad of every banner asset.
class PrimaryBannerAdManager {
public:
    // Created empty before the splash screen.
    static void Initialize();
    // The asset's live object, created on first use.
    static PrimaryBannerAd& GetUnit(const PrimaryBannerAdData& asset);
    static PrimaryBannerAd* Find(const PrimaryBannerAdData& asset);
    static size_t Count();
};

} // namespace NorvixGames::Monetization::PrimaryAds
