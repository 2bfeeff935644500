#pragma once
#include "NorvixGames/Monetization/PrimaryAds/PrimaryFullScreenAd.h"
#include "engine/services/AdsInterstitialAd.h"

namespace NorvixGames::Monetization::PrimaryAds {

// The live interstitial of one interstitial asset.
class PrimaryInterstitialAd : public PrimaryFullScreenAd<Engine::AdsInterstitialAd> {
public:
    explicit PrimaryInterstitialAd(std::string unitID);

    // Shows the loaded ad; without one it asks for a load and shows nothing.
    void Show();
};

} // namespace NorvixGames::Monetization::PrimaryAds
