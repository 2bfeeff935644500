/*
 * Keeps one reward's timer, its banked collections and its collection count, and saves them as one
 * record. Readiness is worked out from the clock on each query; the events tell listeners when to
 * ask again.
 */
#include "NorvixGames/TimedRewardSystem/TimedReward.h"

#include <algorithm>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/Utilities/InternetTime.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace NorvixGames::TimedRewardSystem {

using Utilities::InternetTime;

Engine::DateTime TimedReward::NextRewardTime() const {
    if (!InternetTime::IsSynced()) return nextRewardTime;
    const Engine::DateTime latest = InternetTime::Now() + Engine::TimeSpan::FromMinutes(GetTotalIntervalMinute());
    return std::min(nextRewardTime, latest);
}

bool TimedReward::IsTimeUp() const { return NextRewardTime() <= InternetTime::Now(); }

Engine::TimeSpan TimedReward::GetRemainTime() const { return NextRewardTime() - InternetTime::Now(); }

bool TimedReward::TryCollectReward() {
    if (IsTimeUp()) {
        // The new interval runs from now, not from the old due time, so intervals missed while
        // away do not add up.
        nextRewardTime = InternetTime::Now() + Engine::TimeSpan::FromMinutes(GetTotalIntervalMinute());
    } else if (remainingRewards > 0) {
        --remainingRewards;
        OnRemainingChanged.Raise();
    } else {
        return false;
    }
    ++collectedRewardCount;
    // Raised after the count has gone up, so listeners see the new total.
    OnCollect.Raise();
    Save();
    return true;
}

void TimedReward::AddExtraReward(int count) {
    const bool wasReady = IsReady();
    remainingRewards += count;
    OnRemainingChanged.Raise();
    // Announced only when the reward goes from unavailable to available.
    if (!wasReady && IsReady()) OnReady.Raise();
    Save();
}

void TimedReward::Save() {
    // Stores the limited time. Left unsaved, the limit would move forward with the clock: with a
    // 60 minute interval it would stay 60 minutes away.
    nextRewardTime = NextRewardTime();
    QuickDatabase::QuickDB::Set(key, SaveData{collectedRewardCount, remainingRewards, nextRewardTime});
}

CurrencySystem::StoredRecord TimedReward::SaveRecord() const {
    return CurrencySystem::StoredRecord::Of(key, SaveData{collectedRewardCount, remainingRewards, nextRewardTime});
}

void TimedReward::Load() {
    const SaveData record = QuickDatabase::QuickDB::Get(key, SaveData{0, 0, InternetTime::Now()});
    collectedRewardCount = record.count;
    remainingRewards = record.remain;
    nextRewardTime = record.time;
}

Engine::Routine TimedReward::WaitForReadyAndBroadcast() {
    // A timer already up ends the routine without raising OnReady.
    if (IsTimeUp()) co_return;
    Engine::Log::Info(key + ":" + Engine::ShortestText(GetRemainTime().TotalSeconds()));
    while (!IsTimeUp()) co_await Engine::WaitForSeconds(1.f);
    Engine::Log::Info(key + ": time up : is ready");
    OnReady.Raise();
    Save();
}

} // namespace NorvixGames::TimedRewardSystem
