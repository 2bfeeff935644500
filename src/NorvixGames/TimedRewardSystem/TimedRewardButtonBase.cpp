/*
 * Ties buttons and an indicator to a configured timed reward. A click asks the reward to collect,
 * directly or after an ad, and the reward's events then come back to redraw the state and run
 * OnReward. Derived buttons supply the panels and the effect through the virtual hooks, since the
 * engine callbacks for creation, frame, enabling and disabling are final. An override of those
 * hooks must call the base version to keep the binding working.
 */
#include "NorvixGames/TimedRewardSystem/TimedRewardButtonBase.h"

#include <cmath>
#include <cstdio>

#include "NorvixGames/TimedRewardSystem/TimedRewardSettings.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::TimedRewardSystem {

namespace {
// At least two digits; every component of a negative span carries its own sign, zero included.
std::string TwoDigits(long long value, bool negative) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, negative ? "-%02lld" : "%02lld", value < 0 ? -value : value);
    return buffer;
}

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

// Hours are the total, not wrapped at a day: 26 h 5 min 9 s gives "26:05:09". A negative span
// never shows hours, so minus 5 seconds gives "-00:-05".
std::string TimedRewardButtonBase::FormatCountdown(Engine::TimeSpan span) {
    const double hours = span.TotalHours();
    const bool negative = span < Engine::TimeSpan::Zero();
    const std::string minutesAndSeconds = TwoDigits(span.Minutes(), negative) + ":" + TwoDigits(span.Seconds(), negative);
    if (hours >= 1.0) return TwoDigits(static_cast<long long>(std::floor(hours)), false) + ":" + minutesAndSeconds;
    return minutesAndSeconds;
}

void TimedRewardButtonBase::OnCreated() {
    timedReward = TimedRewardManager::GetRewardType(rewardTypeKey);
    button = GetComponent<Engine::Button>();
    if (button) button->OnClick.AddListener(this, &TimedRewardButtonBase::Clicked);
    // Loaded ahead so that the ad can be ready by the time of a click.
    if (rewardedAd) rewardedAd->LoadAd();
}

void TimedRewardButtonBase::OnDestroy() {
    if (button) button->OnClick.RemoveListener(this, &TimedRewardButtonBase::Clicked);
}

void TimedRewardButtonBase::OnFrame() {
    if (timerText && timedReward) timerText->SetText(FormatCountdown(timedReward->GetRemainTime()));
}

void TimedRewardButtonBase::OnEnabled() {
    // An unknown key leaves the button without a reward, and every later step tolerates that.
    if (!timedReward) return;
    timedReward->OnReady.Add(this, &TimedRewardButtonBase::Readied);
    timedReward->OnCollect.Add(this, &TimedRewardButtonBase::Collected);
    timedReward->OnRemainingChanged.Add(this, &TimedRewardButtonBase::RefreshCount);
    subscribed = true;
    // Events raised while the button was disabled were missed, so the count and state are read
    // afresh.
    RefreshCount();
    OnStateChanged();
}

void TimedRewardButtonBase::OnDisabled() {
    if (!timedReward || !subscribed) return;
    timedReward->OnReady.Remove(this, &TimedRewardButtonBase::Readied);
    timedReward->OnCollect.Remove(this, &TimedRewardButtonBase::Collected);
    timedReward->OnRemainingChanged.Remove(this, &TimedRewardButtonBase::RefreshCount);
    subscribed = false;
}

bool TimedRewardButtonBase::IsReady() { return timedReward && timedReward->IsReady(); }

void TimedRewardButtonBase::Clicked() {
    if (!collectRewardOnClick || !IsReady()) return;
    if (!rewardedAd) {
        timedReward->TryCollectReward();
        return;
    }
    rewardedAd->Show(Monetization::RewardCallback(this, [this](const std::string&, double) {
        // Availability may have changed while the ad ran; TryCollectReward checks it again and
        // refuses when nothing is left.
        if (timedReward) timedReward->TryCollectReward();
    }));
}

void TimedRewardButtonBase::RefreshCount() {
    if (remainingRewardsText && timedReward) remainingRewardsText->SetText(std::to_string(timedReward->RemainingRewards()));
}

void TimedRewardButtonBase::Readied() {
    RefreshCount();
    OnStateChanged();
}

// Runs on every enabled button bound to this reward, not just the one clicked. OnReward comes last
// because it may hide this button or start something that changes IsReady.
void TimedRewardButtonBase::Collected() {
    OnStateChanged();
    RefreshCount();
    OnReward();
}

void DefaultTimedRewardButton::OnStateChanged() {
    const bool ready = IsReady();
    SetActive(defaultStatePanel, !ready);
    SetActive(readyStatePanel, ready);
}

bool DailyRewardClaimButton::IsCurrentRewardDay() const {
    return timedReward && dayNumber == timedReward->CollectedRewardCount();
}

bool DailyRewardClaimButton::IsClaimed() const { return timedReward && dayNumber < timedReward->CollectedRewardCount(); }

bool DailyRewardClaimButton::IsReady() { return IsCurrentRewardDay() && timedReward->IsReady(); }

// Exactly one of the four conditions holds. With 3 collected, days 0 to 2 are claimed, day 3 is
// ready or waiting for the timer, and day 4 onwards shows the default panel.
void DailyRewardClaimButton::OnStateChanged() {
    if (!timedReward) return;
    const int collected = timedReward->CollectedRewardCount();
    const bool ready = IsReady();
    SetActive(defaultStatePanel, collected < dayNumber);
    SetActive(rewardDayStatePanel, IsCurrentRewardDay() && !ready);
    SetActive(readyStatePanel, ready);
    SetActive(claimStatePanel, IsClaimed());
}

void DailyRewardClaimButton::OnReward() {
    // The count has already gone up and every day's button hears the event, so this finds the day
    // just claimed: a count going from 2 to 3 matches day 2 alone.
    if (timedReward && dayNumber + 1 == timedReward->CollectedRewardCount()) onClaim.Invoke();
}

void TimedRewardReadyIndicator::Awake() {
    timedReward = TimedRewardManager::GetRewardType(rewardType);
    if (!timedReward) return;
    // Bound from creation to destruction, because Refresh may deactivate this very object and it
    // must still hear OnReady to reappear.
    timedReward->OnReady.Add(this, &TimedRewardReadyIndicator::Refresh);
    timedReward->OnCollect.Add(this, &TimedRewardReadyIndicator::Refresh);
    Refresh();
}

void TimedRewardReadyIndicator::OnDestroy() {
    if (!timedReward) return;
    timedReward->OnReady.Remove(this, &TimedRewardReadyIndicator::Refresh);
    timedReward->OnCollect.Remove(this, &TimedRewardReadyIndicator::Refresh);
}

void TimedRewardReadyIndicator::Refresh() {
    if (timedReward) GetSceneObject()->SetActive(timedReward->IsReady());
}

} // namespace NorvixGames::TimedRewardSystem
