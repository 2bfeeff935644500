#pragma once
#include <functional>

namespace NorvixGames::Monetization {

// The interstitial pacing values. The game supplies them from its own settings asset, read at
// every request; without a source the defaults stand.
struct InterstitialPacing {
    int InterstitialAdSkipLimit = 10;
    int interstitialAdInterval = 60; // whole seconds of scaled time

    using Source = std::function<InterstitialPacing()>;
    static void SetSource(Source source);
    static InterstitialPacing Current();
};

} // namespace NorvixGames::Monetization
