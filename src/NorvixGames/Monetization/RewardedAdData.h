#pragma once
#include "NorvixGames/Monetization/IRewardedAd.h"
#include "engine/core/Asset.h"

namespace NorvixGames::Monetization {

// An ad unit of some backend that scenes and components reference; shared by all of them.
class RewardedAdData : public Engine::Asset, public IRewardedAd {};

} // namespace NorvixGames::Monetization
