/*
 * Mirrors a step's state in its panels by listening to the step's events while enabled and working
 * out the panels afresh on each notice. The observed field keeps the step that was subscribed to,
 * so OnDisable unsubscribes from that one even if mission was reassigned in between.
 */
#include "NorvixGames/MissionSystem/MissionBehaviourStateBox.h"

namespace NorvixGames::MissionSystem {

void MissionBehaviourStateBox::OnEnable() {
    observed = mission;
    if (observed) {
        observed->OnInitialize.Add(this, &MissionBehaviourStateBox::UpdatePanels);
        observed->OnStart.Add(this, &MissionBehaviourStateBox::UpdatePanels);
        observed->OnComplete.Add(this, &MissionBehaviourStateBox::UpdatePanels);
        observed->OnFail.Add(this, &MissionBehaviourStateBox::UpdatePanels);
    }
    // The step may have changed state before this box was listening, so the panels are brought up
    // to date here.
    UpdatePanels();
}

void MissionBehaviourStateBox::OnDisable() {
    if (observed) {
        observed->OnInitialize.Remove(this, &MissionBehaviourStateBox::UpdatePanels);
        observed->OnStart.Remove(this, &MissionBehaviourStateBox::UpdatePanels);
        observed->OnComplete.Remove(this, &MissionBehaviourStateBox::UpdatePanels);
        observed->OnFail.Remove(this, &MissionBehaviourStateBox::UpdatePanels);
    }
    observed.Reset();
}

void MissionBehaviourStateBox::UpdatePanels() {
    // The two pairs are independent: a root mission saved as completed and now played again shows
    // both completed and active. Without a mission, notCompleted and inactive are shown.
    const bool isCompleted = mission && mission->IsCompleted();
    const bool isPlaying = mission && mission->IsPlaying();
    if (completed) completed->SetActive(isCompleted);
    if (notCompleted) notCompleted->SetActive(!isCompleted);
    if (active) active->SetActive(isPlaying);
    if (inactive) inactive->SetActive(!isPlaying);
}

} // namespace NorvixGames::MissionSystem
