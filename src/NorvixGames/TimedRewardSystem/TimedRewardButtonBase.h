#pragma once
#include <string>

#include "NorvixGames/Monetization/RewardedAdData.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace NorvixGames::TimedRewardSystem {

class TimedReward;

// A button bound to one configured reward: countdown and count texts, and collecting on click.
class TimedRewardButtonBase : public Engine::Behaviour {
public:
    std::string rewardTypeKey;
    bool collectRewardOnClick = true;
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::Text> remainingRewardsText;
    // When set, a click collects only once this ad's reward is earned.
    Engine::Ref<Monetization::RewardedAdData> rewardedAd;

    // "HH:MM:SS" from one hour on, else "MM:SS"; a negative span gives negative components.
    static std::string FormatCountdown(Engine::TimeSpan span);

    void Awake() final { OnCreated(); }
    void Update() final { OnFrame(); }
    void OnEnable() final { OnEnabled(); }
    void OnDisable() final { OnDisabled(); }
    void OnDestroy() override;

    virtual bool IsReady();

protected:
    virtual void OnCreated();
    virtual void OnFrame();
    virtual void OnEnabled();
    virtual void OnDisabled();
    virtual void OnReward() = 0;
    virtual void OnStateChanged() = 0;

    TimedReward* timedReward = nullptr;

private:
    void Clicked();
    void RefreshCount();
    void Readied();
    void Collected();

    Engine::Ref<Engine::Button> button;
    bool subscribed = false;
};

// Shows one panel while the reward waits and another while it is ready.
class DefaultTimedRewardButton : public TimedRewardButtonBase {
public:
    Engine::Ref<Engine::SceneObject> defaultStatePanel;
    Engine::Ref<Engine::SceneObject> readyStatePanel;

protected:
    void OnStateChanged() override;
    void OnReward() override {}
};

// One day of a row of daily rewards that share one timed reward; the first day is 0.
class DailyRewardClaimButton : public TimedRewardButtonBase {
public:
    int dayNumber = 0;
    Engine::Ref<Engine::SceneObject> defaultStatePanel;
    Engine::Ref<Engine::SceneObject> rewardDayStatePanel;
    Engine::Ref<Engine::SceneObject> readyStatePanel;
    Engine::Ref<Engine::SceneObject> claimStatePanel;
    Engine::NoticeList<> onClaim;

    bool IsCurrentRewardDay() const;
    bool IsClaimed() const;
    bool IsReady() override;

protected:
    void OnStateChanged() override;
    void OnReward() override;
};

// Its own object is active exactly while the reward is ready, hidden or not.
class TimedRewardReadyIndicator : public Engine::Behaviour {
public:
    std::string rewardType;

    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();
    TimedReward* timedReward = nullptr;
};

} // namespace NorvixGames::TimedRewardSystem
