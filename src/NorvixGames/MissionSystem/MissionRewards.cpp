/*
 * Pays out currency when the MissionBehaviour on the same object completes. Awake finds that step
 * and subscribes GiveRewards, and OnDestroy unsubscribes it. The amounts and items handed to other
 * code come from the same list that is paid.
 */
#include "NorvixGames/MissionSystem/MissionRewards.h"

#include "NorvixGames/MissionSystem/MissionBehaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::MissionSystem {

void MissionRewards::Awake() {
    mission = GetComponent<MissionBehaviour>();
    if (!mission) {
        Engine::Log::Error("'" + Name() + "' needs a MissionBehaviour on its object: it gives no rewards.");
        return;
    }
    mission->OnComplete.Add(this, &MissionRewards::GiveRewards);
}

void MissionRewards::OnDestroy() {
    if (mission) mission->OnComplete.Remove(this, &MissionRewards::GiveRewards);
}

int MissionRewards::GetRewardAmount(const CurrencySystem::GameCurrencyRef& currency) const {
    // Entries of one currency are not summed: with 50 and 20 of it listed, this returns 50, though
    // GiveRewards pays both.
    for (auto& reward : currencies)
        if (reward.type.identifier == currency.identifier) return reward.amount;
    return 0;
}

std::vector<IMissionRewardItem*> MissionRewards::GetAllRewardItems() {
    std::vector<IMissionRewardItem*> items;
    items.reserve(currencies.size());
    // These pointers go into the vector's storage, so adding or removing entries can leave them
    // dangling.
    for (auto& reward : currencies) items.push_back(&reward);
    return items;
}

void MissionRewards::GiveRewards() {
    for (auto& reward : currencies) {
        auto* currency = reward.type.GetBase();
        if (!currency) {
            Engine::Log::Error("Mission reward of '" + reward.type.identifier + "' not given: no such currency.");
            // An unknown currency costs only its own entry; the later ones are still paid.
            continue;
        }
        currency->Increase(static_cast<float>(reward.amount), true);
    }
}

} // namespace NorvixGames::MissionSystem
