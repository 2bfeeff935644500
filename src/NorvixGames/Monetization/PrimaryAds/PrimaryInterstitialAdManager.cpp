/*
 * Keeps one live interstitial per asset in a registry that is emptied before the splash screen.
 */
#include "NorvixGames/Monetization/PrimaryAds/PrimaryInterstitialAdManager.h"

#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdRegistry.h"
#include "engine/core/LoadHooks.h"

namespace NorvixGames::Monetization::PrimaryAds {

namespace {
using Registry = PrimaryAdRegistry<PrimaryInterstitialAdData, PrimaryInterstitialAd>;
}

ENGINE_LOAD_HOOK(BeforeSplashScreen, &PrimaryInterstitialAdManager::Initialize);

void PrimaryInterstitialAdManager::Initialize() { Registry::Clear(); }

// A new object loads at once when the SDK is up; one made earlier stays without an ad until
// LoadPending.
PrimaryInterstitialAd& PrimaryInterstitialAdManager::GetUnit(const PrimaryInterstitialAdData& asset) { return Registry::GetFullScreenUnit(asset); }

// Only looks up: null means the asset has no live object, and none is made.
PrimaryInterstitialAd* PrimaryInterstitialAdManager::Find(const PrimaryInterstitialAdData& asset) { return Registry::Find(asset); }

size_t PrimaryInterstitialAdManager::Count() { return Registry::Count(); }

void PrimaryInterstitialAdManager::LoadPending() { Registry::LoadPending(); }

} // namespace NorvixGames::Monetization::PrimaryAds
