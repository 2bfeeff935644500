/*
 * Translates a banner asset's settings into SDK types and passes its calls to the live banner that
 * the manager keeps for it.
 */
#include "NorvixGames/Monetization/PrimaryAds/PrimaryBannerAdData.h"

#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdsManager.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryBannerAdManager.h"

namespace NorvixGames::Monetization::PrimaryAds {

Engine::AdSize ToAdSize(PrimaryBannerSize size) {
    switch (size) {
    case PrimaryBannerSize::MediumRectangle: return Engine::AdSize::MediumRectangle();
    case PrimaryBannerSize::IABBanner: return Engine::AdSize::IABBanner();
    case PrimaryBannerSize::Leaderboard: return Engine::AdSize::Leaderboard();
    case PrimaryBannerSize::Banner: break;
    }
    // Reached by Banner and by any value outside the enum: a 7, for example, matches no case and
    // gives the standard banner.
    return Engine::AdSize::Banner();
}

Engine::AdPosition ToAdPosition(PrimaryBannerPosition position) {
    // Only Top is tested, so any other value falls to the bottom.
    return position == PrimaryBannerPosition::Top ? Engine::AdPosition::Top : Engine::AdPosition::Bottom;
}

void PrimaryBannerAdData::Show() {
    // The check comes first, so before the SDK is up the call only logs and no live banner is
    // created.
    if (PrimaryAdsManager::CheckInitialized("Banner", "show", this)) PrimaryBannerAdManager::GetUnit(*this).Show();
}

void PrimaryBannerAdData::LoadAd() {
    if (PrimaryAdsManager::CheckInitialized("Banner", "load", this)) PrimaryBannerAdManager::GetUnit(*this).LoadAd();
}

void PrimaryBannerAdData::Hide() { PrimaryBannerAdManager::GetUnit(*this).DestroyAd(); }

} // namespace NorvixGames::Monetization::PrimaryAds
