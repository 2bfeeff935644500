/*
 * Gives out copies of the test identifiers held by the settings asset; without the asset each
 * getter returns a pair of empty strings instead of reading through null.
 */
#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdsTestUnits.h"

namespace NorvixGames::Monetization::PrimaryAds {

PrimaryTestUnitIDs PrimaryAdsTestUnits::BannerUnits() {
    auto* units = Instance();
    return units ? units->Banner : PrimaryTestUnitIDs{};
}

PrimaryTestUnitIDs PrimaryAdsTestUnits::InterstitialUnits() {
    auto* units = Instance();
    return units ? units->Interstitial : PrimaryTestUnitIDs{};
}

PrimaryTestUnitIDs PrimaryAdsTestUnits::RewardedUnits() {
    auto* units = Instance();
    return units ? units->Rewarded : PrimaryTestUnitIDs{};
}

} // namespace NorvixGames::Monetization::PrimaryAds
