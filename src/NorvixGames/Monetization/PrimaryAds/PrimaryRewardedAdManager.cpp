/*
 * Keeps one live rewarded ad per asset in a registry that is emptied before the splash screen.
 */
#include "NorvixGames/Monetization/PrimaryAds/PrimaryRewardedAdManager.h"

#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdRegistry.h"
#include "engine/core/LoadHooks.h"

namespace NorvixGames::Monetization::PrimaryAds {

namespace {
using Registry = PrimaryAdRegistry<PrimaryRewardedAdData, PrimaryRewardedAd>;
}

ENGINE_LOAD_HOOK(BeforeSplashScreen, &PrimaryRewardedAdManager::Initialize);

void PrimaryRewardedAdManager::Initialize() { Registry::Clear(); }

// The first use creates the object and, with the SDK up, starts its load; later uses return the
// same object.
PrimaryRewardedAd& PrimaryRewardedAdManager::GetUnit(const PrimaryRewardedAdData& asset) { return Registry::GetFullScreenUnit(asset); }

PrimaryRewardedAd* PrimaryRewardedAdManager::Find(const PrimaryRewardedAdData& asset) { return Registry::Find(asset); }

size_t PrimaryRewardedAdManager::Count() { return Registry::Count(); }

// Objects that already hold an ad are skipped, so a loaded one is not requested again.
void PrimaryRewardedAdManager::LoadPending() { Registry::LoadPending(); }

} // namespace NorvixGames::Monetization::PrimaryAds
