/*
 * Describes an interstitial asset by joining the game's general interstitial calls with the
 * identifiers of this backend, whose test units are the interstitial ones.
 */
#pragma once
#include "NorvixGames/Monetization/InterstitialAdData.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdUnitData.h"
#include "engine/core/Json.h"

namespace NorvixGames::Monetization::PrimaryAds {

class PrimaryInterstitialAdData : public InterstitialAdData,
                                  public PrimaryAdUnitData<&PrimaryAdsTestUnits::InterstitialUnits> {
public:
    void Show() override;
    void LoadAd() override;
    bool IsReady() override;

    ENGINE_FIELDS(testMode, androidUnitID, iosUnitID)
};

} // namespace NorvixGames::Monetization::PrimaryAds
