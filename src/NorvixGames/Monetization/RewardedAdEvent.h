#pragma once
#include "NorvixGames/Monetization/RewardedAdData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace NorvixGames::Monetization {

// Exposes a rewarded unit to scene bindings: reports its readiness as it changes and raises
// onReward when a shown ad's reward is earned.
class RewardedAdEvent : public Engine::Behaviour {
public:
    Engine::Ref<RewardedAdData> rewardedAd;
    Engine::NoticeList<> onReady;
    Engine::NoticeList<> onNotReady;
    Engine::NoticeList<> onReward;
    bool isReady = false;

    void Awake() override;
    void Update() override;
    void Show();
};

} // namespace NorvixGames::Monetization
