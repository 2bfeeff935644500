#pragma once
#include "NorvixGames/Monetization/InterstitialAdData.h"
#include "NorvixGames/Patterns/SingletonComponent.h"

namespace NorvixGames::Monetization {

// The one entry point for interstitials that code asks for: shows one only when the pacing rule
// allows (a skip limit and an interval of scaled game time).
class GlobalInterstitialAdManager : public Patterns::SingletonComponent<GlobalInterstitialAdManager> {
public:
    Engine::Ref<InterstitialAdData> interstitialAd;

    static void Show();
    static bool CanShow();

    float NextShowTime() const { return nextShowTime; }
    int SkippedAd() const { return skippedAd; }

    void Start() override;

private:
    void ShowPaced();
    Engine::Routine LoadWhenInitialized();

    float nextShowTime = 0;
    int skippedAd = 0;
};

} // namespace NorvixGames::Monetization
