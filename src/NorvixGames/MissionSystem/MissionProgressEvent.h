#pragma once
#include <string>

#include "NorvixGames/MissionSystem/MissionBehaviourBase.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace NorvixGames::MissionSystem {

// Sends a step's progress to scene events on each of its progress notices: a fraction from 0 to
// 1, and the completed-of-total text.
class MissionProgressEvent : public Engine::Behaviour {
public:
    static constexpr const char* FRACTIONAL_FORMAT = "{0}/{1}";

    Engine::Ref<MissionBehaviourBase> mission;
    Engine::NoticeList<const std::string&> updateFractionalProgress;
    Engine::NoticeList<float> updatePercentageProgress;

    void SetMission(MissionBehaviourBase* step);

    void Awake() override { SetMission(mission.Get()); }
    void OnDestroy() override;

private:
    void UpdateProgress();

    // The step subscribed to; `mission` is scene data and may be changed behind our back.
    Engine::Ref<MissionBehaviourBase> observed;
};

} // namespace NorvixGames::MissionSystem
