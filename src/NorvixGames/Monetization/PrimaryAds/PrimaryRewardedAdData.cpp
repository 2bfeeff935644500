/*
 * Passes a rewarded asset's calls to its live object once the SDK is initialized.
 */
#include "NorvixGames/Monetization/PrimaryAds/PrimaryRewardedAdData.h"

#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdsManager.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryRewardedAdManager.h"

namespace NorvixGames::Monetization::PrimaryAds {

void PrimaryRewardedAdData::Show(RewardCallback onReward) {
    // When the check fails the callback is dropped without being called; the request is not kept
    // for later.
    if (PrimaryAdsManager::CheckInitialized("Rewarded", "show", this))
        PrimaryRewardedAdManager::GetUnit(*this).Show(std::move(onReward));
}

void PrimaryRewardedAdData::LoadAd() {
    if (PrimaryAdsManager::CheckInitialized("Rewarded", "load", this))
        PrimaryRewardedAdManager::GetUnit(*this).LoadAd();
}

// Works before initialization too: it creates the live object if needed, and that has no ad yet.
bool PrimaryRewardedAdData::IsReady() { return PrimaryRewardedAdManager::GetUnit(*this).IsReady(); }

} // namespace NorvixGames::Monetization::PrimaryAds
