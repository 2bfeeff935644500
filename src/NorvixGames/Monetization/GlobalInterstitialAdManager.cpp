/*
 * Paces interstitial requests and holds the source of the pacing values. The unit is loaded once
 * the ads manager is initialized; from then on each Show either displays an ad or counts as
 * skipped.
 */
#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"

#include "NorvixGames/Monetization/InterstitialPacing.h"
#include "NorvixGames/Monetization/MonetizationUtility.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdsManager.h"
#include "engine/core/Time.h"

namespace NorvixGames::Monetization {

namespace {
// A function-local static is built at first use, so a source can be set even during static
// initialization.
InterstitialPacing::Source& PacingSource() {
    static InterstitialPacing::Source source;
    return source;
}
} // namespace

void InterstitialPacing::SetSource(Source source) { PacingSource() = std::move(source); }

InterstitialPacing InterstitialPacing::Current() {
    auto& source = PacingSource();
    return source ? source() : InterstitialPacing{};
}

void GlobalInterstitialAdManager::Show() {
    if (auto* manager = Instance()) manager->ShowPaced();
    else MonetizationUtility::LogError("No interstitial ad manager in the scene; the interstitial request is ignored.");
}

bool GlobalInterstitialAdManager::CanShow() {
    auto* manager = Instance();
    return manager && manager->interstitialAd && manager->interstitialAd->IsReady();
}

void GlobalInterstitialAdManager::ShowPaced() {
    float now = Engine::Time::TimeSinceStart();
    bool ready = interstitialAd && interstitialAd->IsReady();
    auto pacing = InterstitialPacing::Current();
    // With the defaults, an ad shown at 100 s allows the next at 160 s, or sooner once 10 requests
    // were skipped: the eleventh then shows. The first ready request passes, as nextShowTime
    // starts at 0.
    if (ready && (skippedAd >= pacing.InterstitialAdSkipLimit || now >= nextShowTime)) {
        interstitialAd->Show();
        skippedAd = 0;
        nextShowTime = now + static_cast<float>(pacing.interstitialAdInterval);
        return;
    }
    // Requests made while no ad is ready count too.
    ++skippedAd;
}

void GlobalInterstitialAdManager::Start() { StartCoroutine(LoadWhenInitialized()); }

Engine::Routine GlobalInterstitialAdManager::LoadWhenInitialized() {
    while (!PrimaryAds::PrimaryAdsManager::IsInitialized()) co_await Engine::NextFrame{};
    if (interstitialAd) interstitialAd->LoadAd();
}

} // namespace NorvixGames::Monetization
