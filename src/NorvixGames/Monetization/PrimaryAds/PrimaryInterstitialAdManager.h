#pragma once
#include "NorvixGames/Monetization/PrimaryAds/PrimaryInterstitialAd.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryInterstitialAdData.h"

namespace NorvixGames::Monetization::PrimaryAds {

// The live interstitial ad of every interstitial asset.
class PrimaryInterstitialAdManager {
public:
    // Created empty before the splash screen.
    static void Initialize();
    // The asset's live object, created on first use.
    static PrimaryInterstitialAd& GetUnit(const PrimaryInterstitialAdData& asset);
    static PrimaryInterstitialAd* Find(const PrimaryInterstitialAdData& asset);
    static size_t Count();
    // Starts the first load of every object made before the SDK was initialized.
    static void LoadPending();
};

} // namespace NorvixGames::Monetization::PrimaryAds
