/*
 * Binds the button on the same object to the paced global request; without a button it does
 * nothing.
 */
#include "NorvixGames/Monetization/InterstitialAdButton.h"

#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "engine/ui/Button.h"

namespace NorvixGames::Monetization {

void InterstitialAdButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>()) button->OnClick.AddListener([] { GlobalInterstitialAdManager::Show(); });
}

} // namespace NorvixGames::Monetization
