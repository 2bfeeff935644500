#pragma once
#include <string>

#include "NorvixGames/CurrencySystem/StoredRecord.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Routine.h"

namespace NorvixGames::TimedRewardSystem {

// A named interval timer on the network clock, with banked extra collections. Saved under `key`.
class TimedReward {
public:
    struct SaveData {
        int count = 0;
        int remain = 0;
        Engine::DateTime time;
        ENGINE_FIELDS(count, remain, time)
    };

    std::string key;
    int intervalDay = 0;
    int intervalHour = 0;
    int intervalMinute = 0;

    Engine::Event<> OnReady;
    Engine::Event<> OnCollect;
    Engine::Event<> OnRemainingChanged;

    int CollectedRewardCount() const { return collectedRewardCount; }
    // Once the network clock is synced, never further off than one interval: a time saved from a
    // faulty clock would otherwise lock the reward for ages.
    Engine::DateTime NextRewardTime() const;

    int GetTotalIntervalMinute() const { return intervalDay * 1440 + intervalHour * 60 + intervalMinute; }
    bool IsTimeUp() const;
    bool IsReady() const { return RemainingRewards() > 0; }
    // The collections available now: the banked ones plus one for a timer that is up.
    int RemainingRewards() const { return remainingRewards + (IsTimeUp() ? 1 : 0); }
    // Negative once the timer is up.
    Engine::TimeSpan GetRemainTime() const;

    // A timer that is up is used before a banked collection. False when nothing is available.
    bool TryCollectReward();
    void AddExtraReward(int count);

    void Save();
    // The record Save would store now.
    CurrencySystem::StoredRecord SaveRecord() const;
    // A reward never collected is ready at once.
    void Load();

    // Ends at once when the timer is up; otherwise polls each second of game time and announces
    // the moment it runs out.
    Engine::Routine WaitForReadyAndBroadcast();

    ENGINE_FIELDS(key, intervalDay, intervalHour, intervalMinute)

private:
    int collectedRewardCount = 0;
    Engine::DateTime nextRewardTime;
    int remainingRewards = 0;
};

} // namespace NorvixGames::TimedRewardSystem
