/*
 * Passes an interstitial asset's calls to its live object; Show and LoadAd only log until the SDK
 * is initialized.
 */
#include "NorvixGames/Monetization/PrimaryAds/PrimaryInterstitialAdData.h"

#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdsManager.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryInterstitialAdManager.h"

namespace NorvixGames::Monetization::PrimaryAds {

void PrimaryInterstitialAdData::Show() {
    if (PrimaryAdsManager::CheckInitialized("Interstitial", "show", this))
        PrimaryInterstitialAdManager::GetUnit(*this).Show();
}

void PrimaryInterstitialAdData::LoadAd() {
    if (PrimaryAdsManager::CheckInitialized("Interstitial", "load", this))
        PrimaryInterstitialAdManager::GetUnit(*this).LoadAd();
}

// Has no SDK check, yet may create the live object, which starts its first load at once or, before
// initialization, waits for LoadPending.
bool PrimaryInterstitialAdData::IsReady() { return PrimaryInterstitialAdManager::GetUnit(*this).IsReady(); }

} // namespace NorvixGames::Monetization::PrimaryAds
