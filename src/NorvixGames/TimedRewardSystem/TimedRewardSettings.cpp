/*
 * Looks rewards up by a linear scan of the settings list; a missing settings object gives null or
 * an empty key list.
 */
#include "NorvixGames/TimedRewardSystem/TimedRewardSettings.h"

namespace NorvixGames::TimedRewardSystem {

TimedReward* TimedRewardManager::GetRewardType(const std::string& key) {
    auto* settings = TimedRewardSettings::Instance();
    if (!settings) return nullptr;
    // By reference: the pointer returned must lead to the stored entry, not to a loop copy.
    for (auto& reward : settings->RewardTypes)
        if (reward.key == key) return &reward;
    return nullptr;
}

std::vector<std::string> TimedRewardManager::GetRewardKeys() {
    std::vector<std::string> keys;
    if (auto* settings = TimedRewardSettings::Instance())
        for (auto& reward : settings->RewardTypes) keys.push_back(reward.key);
    return keys;
}

} // namespace NorvixGames::TimedRewardSystem
