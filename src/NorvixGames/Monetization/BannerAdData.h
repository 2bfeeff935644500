#pragma once
#include "NorvixGames/Monetization/IBannerAd.h"
#include "engine/core/Asset.h"

namespace NorvixGames::Monetization {

// An ad unit of some backend that scenes and components reference; shared by all of them.
class BannerAdData : public Engine::Asset, public IBannerAd {};

} // namespace NorvixGames::Monetization
