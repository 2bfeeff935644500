#include "NorvixGames/Monetization/PrimaryAds/PrimaryInterstitialAdManager.h"

#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdRegistry.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdsManager.h"
#include "engine/core/LoadHooks.h"

namespace NorvixGames::Monetization::PrimaryAds {

namespace {
using Registry = PrimaryAdRegistry<PrimaryInterstitialAdData, PrimaryInterstitialAd>;
}

ENGINE_LOAD_HOOK(BeforeSplashScreen, &PrimaryInterstitialAdManager::Initialize);

void PrimaryInterstitialAdManager::Initialize() { Registry::Clear(); }

PrimaryInterstitialAd& PrimaryInterstitialAdManager::GetUnit(const PrimaryInterstitialAdData& asset) {
    return Registry::GetUnit(asset, [](const PrimaryInterstitialAdData& data) {
        auto live = std::make_shared<PrimaryInterstitialAd>(IPrimaryAdDataExtension::GetPlatformUnitID(data));
        // Nothing is requested before the SDK is up; LoadPending makes the first load then.
        if (PrimaryAdsManager::IsInitialized()) live->LoadAd();
        return live;
    });
}

PrimaryInterstitialAd* PrimaryInterstitialAdManager::Find(const PrimaryInterstitialAdData& asset) { return Registry::Find(asset); }

size_t PrimaryInterstitialAdManager::Count() { return Registry::Count(); }

void PrimaryInterstitialAdManager::LoadPending() {
    Registry::ForEach([](PrimaryInterstitialAd& live) {
        if (!live.AdUnit()) live.LoadAd();
    });
}

} // namespace NorvixGames::Monetization::PrimaryAds
