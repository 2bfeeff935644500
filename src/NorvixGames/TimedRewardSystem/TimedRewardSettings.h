#pragma once
#include <string>
#include <vector>

#include "NorvixGames/Patterns/SingletonSettingsAsset.h"
#include "NorvixGames/TimedRewardSystem/TimedReward.h"

namespace NorvixGames::TimedRewardSystem {

// The configured rewards ("TimedRewardSettings"); their state lives here for the whole run.
class TimedRewardSettings : public Patterns::SingletonSettingsAsset<TimedRewardSettings> {
public:
    std::vector<TimedReward> RewardTypes;
    ENGINE_FIELDS(RewardTypes)
};

class TimedRewardManager {
public:
    // The first configured reward with exactly this key; null when none.
    static TimedReward* GetRewardType(const std::string& key);
    static std::vector<std::string> GetRewardKeys();
};

} // namespace NorvixGames::TimedRewardSystem
