#include "NorvixGames/MissionSystem/MissionBehaviour.h"

#include "NorvixGames/MissionSystem/Mission.h"

namespace NorvixGames::MissionSystem {

bool MissionBehaviour::IsCompleted() const {
    return missionData && missionData->IsCompleted();
}

void MissionBehaviour::OnMissionComplete() {
    if (saveOnComplete && missionData) missionData->SetIsCompleted(true);
    MissionBehaviourBase::OnMissionComplete();
}

void MissionBehaviour::RunAt(Method moment) {
    if (initializeEvent == moment) Initialize();
    if (startEvent == moment) StartMission();
    if (exitEvent == moment) ExitMission();
}

} // namespace NorvixGames::MissionSystem
