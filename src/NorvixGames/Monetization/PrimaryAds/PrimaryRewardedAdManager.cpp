#include "NorvixGames/Monetization/PrimaryAds/PrimaryRewardedAdManager.h"

#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdRegistry.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdsManager.h"
#include "engine/core/LoadHooks.h"

namespace NorvixGames::Monetization::PrimaryAds {

namespace {
using Registry = PrimaryAdRegistry<PrimaryRewardedAdData, PrimaryRewardedAd>;
}

ENGINE_LOAD_HOOK(BeforeSplashScreen, &PrimaryRewardedAdManager::Initialize);

void PrimaryRewardedAdManager::Initialize() { Registry::Clear(); }

PrimaryRewardedAd& PrimaryRewardedAdManager::GetUnit(const PrimaryRewardedAdData& asset) {
    return Registry::GetUnit(asset, [](const PrimaryRewardedAdData& data) {
        auto live = std::make_shared<PrimaryRewardedAd>(IPrimaryAdDataExtension::GetPlatformUnitID(data));
        // Nothing is requested before the SDK is up; LoadPending makes the first load then.
        if (PrimaryAdsManager::IsInitialized()) live->LoadAd();
        return live;
    });
}

PrimaryRewardedAd* PrimaryRewardedAdManager::Find(const PrimaryRewardedAdData& asset) { return Registry::Find(asset); }

size_t PrimaryRewardedAdManager::Count() { return Registry::Count(); }

void PrimaryRewardedAdManager::LoadPending() {
    Registry::ForEach([](PrimaryRewardedAd& live) {
        if (!live.AdUnit()) live.LoadAd();
    });
}

} // namespace NorvixGames::Monetization::PrimaryAds
