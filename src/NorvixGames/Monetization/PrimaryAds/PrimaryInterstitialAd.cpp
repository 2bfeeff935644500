/*
 * Shows a ready interstitial; otherwise it starts a load and forgets the request, so the caller
 * has to ask again.
 */
#include "NorvixGames/Monetization/PrimaryAds/PrimaryInterstitialAd.h"

namespace NorvixGames::Monetization::PrimaryAds {

PrimaryInterstitialAd::PrimaryInterstitialAd(std::string id) : PrimaryFullScreenAd(std::move(id), "Interstitial") {}

void PrimaryInterstitialAd::Show() {
    if (RefuseWhileShowing()) return;
    if (!IsReady()) {
        MonetizationUtility::Log("Interstitial ad is not ready yet; loading one.");
        LoadAd();
        return;
    }
    // Marked first, so the unit already counts as open while the SDK call runs.
    MarkShowing();
    adUnit->Show();
}

} // namespace NorvixGames::Monetization::PrimaryAds
