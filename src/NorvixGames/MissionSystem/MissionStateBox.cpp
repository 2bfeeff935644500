/*
 * Switches two panels by the mission's completion flag. Enabling subscribes and refreshes at once,
 * which catches changes made while disabled; disabling unsubscribes.
 */
#include "NorvixGames/MissionSystem/MissionStateBox.h"

#include "NorvixGames/MissionSystem/Mission.h"

namespace NorvixGames::MissionSystem {

void MissionStateBox::OnEnable() {
    observed = mission;
    if (observed) observed->OnCompleteChanged.Add(this, &MissionStateBox::UpdatePanels);
    UpdatePanels();
}

void MissionStateBox::OnDisable() {
    if (observed) observed->OnCompleteChanged.Remove(this, &MissionStateBox::UpdatePanels);
    observed.Reset();
}

void MissionStateBox::UpdatePanels() {
    // No mission counts as not completed; either panel may be left unset.
    const bool completed = mission && mission->IsCompleted();
    if (completedState) completedState->SetActive(completed);
    if (notCompletedState) notCompletedState->SetActive(!completed);
}

} // namespace NorvixGames::MissionSystem
