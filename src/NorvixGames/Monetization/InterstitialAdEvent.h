#pragma once
#include "NorvixGames/Monetization/InterstitialAdData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace NorvixGames::Monetization {

// Exposes an interstitial unit to scene bindings: reports its readiness as it changes and shows
// it on request, without pacing.
class InterstitialAdEvent : public Engine::Behaviour {
public:
    Engine::Ref<InterstitialAdData> interstitialAd;
    Engine::NoticeList<> onReady;
    Engine::NoticeList<> onNotReady;
    bool isReady = false;

    void Awake() override;
    void Update() override;
    void Show();
};

} // namespace NorvixGames::Monetization
