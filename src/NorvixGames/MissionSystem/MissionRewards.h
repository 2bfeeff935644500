#pragma once
#include <vector>

#include "NorvixGames/MissionSystem/CurrencyReward.h"
#include "engine/core/Component.h"

namespace NorvixGames::MissionSystem {

class MissionBehaviour;

// Pays its rewards, in order and each saved at once, every time the root step on its object
// completes.
class MissionRewards : public Engine::Behaviour {
public:
    std::vector<CurrencyReward> currencies;

    MissionBehaviour* Mission() const { return mission.Get(); }

    // The amount of the first entry of that currency (same identifier); 0 when there is none.
    int GetRewardAmount(const CurrencySystem::GameCurrencyRef& currency) const;
    // The entries, in order; they stay owned by this component.
    std::vector<IMissionRewardItem*> GetAllRewardItems();

    void Awake() override;
    void OnDestroy() override;

private:
    void GiveRewards();

    Engine::Ref<MissionBehaviour> mission;
};

} // namespace NorvixGames::MissionSystem
