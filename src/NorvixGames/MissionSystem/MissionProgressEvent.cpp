/*
 * Forwards a step's progress notices to scene listeners, as a fraction and as a text. SetMission
 * moves the subscription from the old step to the new one and sends the current state at once;
 * OnDestroy ends it.
 */
#include "NorvixGames/MissionSystem/MissionProgressEvent.h"

namespace NorvixGames::MissionSystem {

namespace {

std::string Fraction(int completed, int total) {
    std::string text = MissionProgressEvent::FRACTIONAL_FORMAT;
    // Both markers must stay in the format, since replace throws when find returns npos; 2 and 5
    // give "2/5".
    text.replace(text.find("{0}"), 3, std::to_string(completed));
    text.replace(text.find("{1}"), 3, std::to_string(total));
    return text;
}

} // namespace

void MissionProgressEvent::SetMission(MissionBehaviourBase* step) {
    if (observed) observed->OnProgress.Remove(this, &MissionProgressEvent::UpdateProgress);
    mission = step;
    observed = step;
    if (step) step->OnProgress.Add(this, &MissionProgressEvent::UpdateProgress);
    UpdateProgress();
}

void MissionProgressEvent::OnDestroy() {
    if (observed) observed->OnProgress.Remove(this, &MissionProgressEvent::UpdateProgress);
    observed.Reset();
}

void MissionProgressEvent::UpdateProgress() {
    if (!observed) {
        // With no live step the listeners get 0 and "0/0", not silence.
        updatePercentageProgress.Invoke(0.f);
        updateFractionalProgress.Invoke(Fraction(0, 0));
        return;
    }
    updatePercentageProgress.Invoke(observed->GetProgress());
    updateFractionalProgress.Invoke(Fraction(observed->GetCompletedSubmissionCount(), observed->SubmissionCount()));
}

} // namespace NorvixGames::MissionSystem
