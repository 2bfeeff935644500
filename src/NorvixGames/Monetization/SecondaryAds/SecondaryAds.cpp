/*
 * Implements the second network's ad units as log-only calls. Each Show or LoadAd passes its kind,
 * action and placement to SecondaryAdsManager::CheckInitialized, which reads the shared
 * initialization flag and writes the message. The units ignore the returned bool, as they have no
 * further work to do.
 */
#include "NorvixGames/Monetization/MonetizationUtility.h"
#include "NorvixGames/Monetization/SecondaryAds/SecondaryAdData.h"
#include "NorvixGames/Monetization/SecondaryAds/SecondaryAdsManager.h"
#include "engine/core/LoadHooks.h"

namespace NorvixGames::Monetization::SecondaryAds {

ENGINE_LOAD_HOOK(BeforeSplashScreen, &SecondaryBannerEventListener::Initialize);
ENGINE_LOAD_HOOK(BeforeSplashScreen, &SecondaryInterstitialEventListener::Initialize);
ENGINE_LOAD_HOOK(BeforeSplashScreen, &SecondaryRewardedEventListener::Initialize);

// Only warns and leaves isInitialized false, so later calls keep failing the check.
void SecondaryAdsManager::Initialize() {
    MonetizationUtility::LogWarning("The second ad network's SDK cannot initialize: it is not active in this build.", this);
}

bool SecondaryAdsManager::CheckInitialized(const char* kind, const char* action, const std::string& prefix,
                                           const Engine::Object* context) {
    if (isInitialized) return true;
    // Starting from the std::string prefix makes each + a string concatenation. With placement
    // "level_end", an interstitial Show logs "level_end : Interstitial ad cannot show: the second
    // ad network's SDK is not initialized."
    MonetizationUtility::Log(prefix + kind + " ad cannot " + action +
                                 ": the second ad network's SDK is not initialized.",
                             context);
    return false;
}

namespace {
std::string Placement(const std::string& name) { return name + " : "; }
} // namespace

void SecondaryBannerAdData::Show() { SecondaryAdsManager::CheckInitialized("Banner", "show", "", this); }
void SecondaryBannerAdData::LoadAd() { SecondaryAdsManager::CheckInitialized("Banner", "load", "", this); }

void SecondaryInterstitialAdData::Show() {
    SecondaryAdsManager::CheckInitialized("Interstitial", "show", Placement(placementName), this);
}
void SecondaryInterstitialAdData::LoadAd() {
    SecondaryAdsManager::CheckInitialized("Interstitial", "load", Placement(placementName), this);
}

// The callback is left unnamed and is destroyed unrun, so the caller gets no reward.
void SecondaryRewardedAdData::Show(RewardCallback) {
    SecondaryAdsManager::CheckInitialized("Rewarded", "show", Placement(placementName), this);
}
void SecondaryRewardedAdData::LoadAd() {
    SecondaryAdsManager::CheckInitialized("Rewarded", "load", Placement(placementName), this);
}

} // namespace NorvixGames::Monetization::SecondaryAds
