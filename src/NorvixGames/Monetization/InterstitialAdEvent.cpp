/*
 * Awake starts the load and sets the readiness flag, then Update compares it with the unit and
 * reports changes; without a unit nothing happens.
 */
#include "NorvixGames/Monetization/InterstitialAdEvent.h"

#include "NorvixGames/Monetization/AdReadiness.h"

namespace NorvixGames::Monetization {

void InterstitialAdEvent::Awake() {
    if (interstitialAd) AdReadiness::Begin(*interstitialAd, isReady);
}

void InterstitialAdEvent::Update() {
    if (interstitialAd) AdReadiness::Poll(*interstitialAd, isReady, onReady, onNotReady);
}

void InterstitialAdEvent::Show() {
    if (interstitialAd) interstitialAd->Show();
}

} // namespace NorvixGames::Monetization
