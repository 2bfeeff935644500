#pragma once
#include "NorvixGames/Monetization/BannerAdData.h"
#include "engine/core/Component.h"

namespace NorvixGames::Monetization {

// Exposes a banner unit to scene bindings; loads it when created.
class BannerAdEvent : public Engine::Behaviour {
public:
    Engine::Ref<BannerAdData> bannerAd;

    void Awake() override;
    void Show();
    void Hide();
};

} // namespace NorvixGames::Monetization
