#pragma once
#include "engine/core/Component.h"

namespace NorvixGames::Monetization {

// A button that asks the pacer for an interstitial when clicked.
class InterstitialAdButton : public Engine::Behaviour {
public:
    void Awake() override;
};

} // namespace NorvixGames::Monetization
