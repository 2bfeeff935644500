/*
 * Keeps one live banner per banner asset in a registry keyed by the asset's address, emptied
 * before the splash screen.
 */
#include "NorvixGames/Monetization/PrimaryAds/PrimaryBannerAdManager.h"

#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdRegistry.h"
#include "engine/core/LoadHooks.h"

namespace NorvixGames::Monetization::PrimaryAds {

namespace {
using Registry = PrimaryAdRegistry<PrimaryBannerAdData, PrimaryBannerAd>;
}

ENGINE_LOAD_HOOK(BeforeSplashScreen, &PrimaryBannerAdManager::Initialize);

void PrimaryBannerAdManager::Initialize() { Registry::Clear(); }

PrimaryBannerAd& PrimaryBannerAdManager::GetUnit(const PrimaryBannerAdData& asset) {
    // Runs only when the asset has no live banner yet. It makes the object without loading, so the
    // first request waits for Show or LoadAd.
    return Registry::GetUnit(asset, [](const PrimaryBannerAdData& data) {
        return std::make_shared<PrimaryBannerAd>(IPrimaryAdDataExtension::GetPlatformUnitID(data), ToAdSize(data.size),
                                                 ToAdPosition(data.position));
    });
}

// Never creates: gives null for an asset not used so far.
PrimaryBannerAd* PrimaryBannerAdManager::Find(const PrimaryBannerAdData& asset) { return Registry::Find(asset); }

size_t PrimaryBannerAdManager::Count() { return Registry::Count(); }

} // namespace NorvixGames::Monetization::PrimaryAds
