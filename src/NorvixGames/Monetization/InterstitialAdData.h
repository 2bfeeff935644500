#pragma once
#include "NorvixGames/Monetization/IInterstitialAd.h"
#include "engine/core/Asset.h"

namespace NorvixGames::Monetization {

// An ad unit of some backend that scenes and components reference; shared by all of them.
class InterstitialAdData : public Engine::Asset, public IInterstitialAd {};

} // namespace NorvixGames::Monetization
