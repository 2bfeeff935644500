#pragma once
#include "NorvixGames/MissionSystem/MissionBehaviourBase.h"

namespace NorvixGames::MissionSystem {

// A leaf step, completed or failed by scene events bound to it.
class SubmissionBehaviour : public MissionBehaviourBase {
public:
    void CompleteMission() { MissionBehaviourBase::CompleteMission(); }
    void FailMission() { MissionBehaviourBase::FailMission(); }
};

} // namespace NorvixGames::MissionSystem
