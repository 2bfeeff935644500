/*
 * Passes load, show and hide on to the banner unit; without one they do nothing.
 */
#include "NorvixGames/Monetization/BannerAdEvent.h"

namespace NorvixGames::Monetization {

void BannerAdEvent::Awake() {
    if (bannerAd) bannerAd->LoadAd();
}

void BannerAdEvent::Show() {
    if (bannerAd) bannerAd->Show();
}

void BannerAdEvent::Hide() {
    if (bannerAd) bannerAd->Hide();
}

} // namespace NorvixGames::Monetization
