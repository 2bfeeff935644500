/*
 * Runs a tree of mission steps as a status machine. Initialize subscribes the parent to its
 * submissions' OnComplete and OnFail and passes initialization down; StartMission then starts the
 * first submission not yet completed. Each reported completion starts the next one, and the last
 * completes the parent, which reports to its own parent in the same way. Failure climbs by the
 * same route. Initialize must come before StartMission, or the parent never hears of its
 * submissions' results.
 */
#include "NorvixGames/MissionSystem/MissionBehaviourBase.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/core/Log.h"

namespace NorvixGames::MissionSystem {

namespace {

// Whether `target` is `from` or one of its submissions at any depth.
bool Reaches(const MissionBehaviourBase* from, const MissionBehaviourBase* target,
             std::unordered_set<const MissionBehaviourBase*>& seen) {
    if (from == target) return true;
    // A step seen before adds nothing new; this also ends the walk when the scene data holds a
    // cycle that does not include the target.
    if (!seen.insert(from).second) return false;
    for (auto& s : from->submissions)
        if (s && Reaches(s.Get(), target, seen)) return true;
    return false;
}

} // namespace

int MissionBehaviourBase::GetCompletedSubmissionCount() const {
    // IsCompleted is virtual, so a nested root mission counts by its saved flag and not by its
    // status.
    return static_cast<int>(std::count_if(submissions.begin(), submissions.end(),
                                          [](auto& s) { return s && s->IsCompleted(); }));
}

bool MissionBehaviourBase::IsSubmissionsCompleted() const {
    // True for a step without submissions (0 == 0), although GetProgress gives 0 for it.
    return GetCompletedSubmissionCount() == SubmissionCount();
}

float MissionBehaviourBase::GetProgress() const {
    if (submissions.empty()) return 0.f;
    return static_cast<float>(GetCompletedSubmissionCount()) / static_cast<float>(submissions.size());
}

void MissionBehaviourBase::Initialize() {
    if (status != MissionStatus::Nothing) return;
    // Set before the hook and the event, so an Initialize call made from either returns at once
    // instead of subscribing twice.
    status = MissionStatus::Initialized;
    CheckSubmissions();
    OnMissionInitialize();
    OnInitialize.Raise();
    for (auto& s : submissions) {
        s->OnComplete.Add(this, &MissionBehaviourBase::OnSubmissionCompleted);
        s->OnFail.Add(this, &MissionBehaviourBase::OnSubmissionFailed);
    }
    // Handlers run by these calls may start this step, and CheckSubmissions can then erase from
    // the list; looping over a copy keeps the iterators valid.
    auto wired = submissions;
    for (auto& s : wired)
        if (s) s->Initialize();
}

void MissionBehaviourBase::CheckSubmissions() {
    std::erase_if(submissions, [this](const Engine::Ref<MissionBehaviourBase>& s) {
        if (!s) return true;
        std::unordered_set<const MissionBehaviourBase*> seen;
        // If A lists B and B lists A, checking A drops B; kept, the two would start each other in
        // turn.
        if (!Reaches(s.Get(), this, seen)) return false;
        Engine::Log::Error("'" + s->Name() + "' can not be a submission of '" + Name() +
                           "': it is the step itself or contains it");
        return true;
    });
}

void MissionBehaviourBase::StartMission() {
    // Only a running step refuses: a completed or failed one can be started again.
    if (status == MissionStatus::Started) return;
    // A step started without initialization has not been checked yet.
    CheckSubmissions();
    // Set before the hook and the event, so a handler may already complete or fail the step.
    status = MissionStatus::Started;
    OnMissionStart();
    OnStart.Raise();
    if (HasSubmission()) StartNextSubmission();
}

// Walks down the chain of active submissions, exiting the outer step before the inner one. The set
// stops the walk if the chain comes back to a step. The status is not touched, so exiting neither
// completes nor fails a step.
void MissionBehaviourBase::ExitMission() {
    std::unordered_set<const MissionBehaviourBase*> exited;
    for (MissionBehaviourBase* step = this; step && exited.insert(step).second;) {
        step->CheckSubmissions();
        step->OnMissionExit();
        step->OnExit.Raise();
        step = step->HasSubmission() ? step->activeSubmission.Get() : nullptr;
    }
}

void MissionBehaviourBase::CompleteMission() {
    // A step that was not started, or has already ended, ignores the call, so OnComplete is raised
    // at most once per start.
    if (status != MissionStatus::Started) return;
    // The parent counts completed submissions while handling OnComplete, so the status must change
    // before the event.
    status = MissionStatus::Completed;
    OnMissionComplete();
    OnComplete.Raise();
}

void MissionBehaviourBase::FailMission() {
    if (status != MissionStatus::Started) return;
    status = MissionStatus::Failed;
    OnMissionFail();
    OnFail.Raise();
}

// The first submission not completed yet; a saved nested step counts as done wherever it stands.
void MissionBehaviourBase::StartNextSubmission() {
    CheckSubmissions();
    // The previous submission exits before the next starts, also when it has just completed.
    if (activeSubmission) activeSubmission->ExitMission();
    auto next = std::find_if(submissions.begin(), submissions.end(), [](auto& s) { return s && !s->IsCompleted(); });
    if (next == submissions.end()) return;
    activeSubmission = *next;
    activeSubmission->StartMission();
}

void MissionBehaviourBase::OnSubmissionCompleted() {
    OnProgress.Raise();
    // With three submissions, the second completion (2 < 3) starts the next one; the third falls
    // through and completes this step.
    if (GetCompletedSubmissionCount() < SubmissionCount()) {
        StartNextSubmission();
        return;
    }
    // No next submission will start, so the last one is exited here.
    if (activeSubmission) activeSubmission->ExitMission();
    CompleteMission();
}

void MissionBehaviourBase::OnSubmissionFailed() {
    // Failing first means that exit handlers already see the Failed status.
    FailMission();
    ExitMission();
}

void MissionBehaviourBase::LogMoment(const char* moment) const {
    Engine::Log::Info(std::string(moment) + " : " + Name());
}

void MissionBehaviourBase::OnMissionInitialize() { LogMoment("OnMissionInitialize"); }
void MissionBehaviourBase::OnMissionStart() { LogMoment("OnMissionStart"); }
void MissionBehaviourBase::OnMissionExit() { LogMoment("OnMissionExit"); }
void MissionBehaviourBase::OnMissionComplete() { LogMoment("OnMissionComplete"); }
void MissionBehaviourBase::OnMissionFail() { LogMoment("OnMissionFail"); }

} // namespace NorvixGames::MissionSystem
