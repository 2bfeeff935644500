#pragma once
#include <vector>

#include "NorvixGames/MissionSystem/MissionStatus.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace NorvixGames::MissionSystem {

// One step of a mission: a status, ordered sub-steps ("submissions") that run one after the other,
// and notices for each change. Completing every submission completes the step; a failed submission
// fails it.
class MissionBehaviourBase : public Engine::Behaviour {
public:
    static constexpr int ExecutionOrder = -100;

    // Scene data: the ordered sub-steps.
    std::vector<Engine::Ref<MissionBehaviourBase>> submissions;

    Engine::Event<> OnInitialize, OnStart, OnExit, OnComplete, OnFail, OnProgress;

    MissionStatus Status() const { return status; }
    bool IsInitialized() const { return status != MissionStatus::Nothing; }
    bool IsPlaying() const { return status == MissionStatus::Started; }
    bool IsFailed() const { return status == MissionStatus::Failed; }
    int SubmissionCount() const { return static_cast<int>(submissions.size()); }
    bool HasSubmission() const { return !submissions.empty(); }
    MissionBehaviourBase* ActiveSubmission() const { return activeSubmission.Get(); }

    virtual bool IsCompleted() const { return status == MissionStatus::Completed; }

    int GetCompletedSubmissionCount() const;
    bool IsSubmissionsCompleted() const;
    // Completed submissions over all of them; 0 for a step without submissions.
    float GetProgress() const;

protected:
    void Initialize();
    void StartMission();
    void ExitMission();
    void CompleteMission();
    void FailMission();

    virtual void OnMissionInitialize();
    virtual void OnMissionStart();
    virtual void OnMissionExit();
    virtual void OnMissionComplete();
    virtual void OnMissionFail();

private:
    void StartNextSubmission();
    void OnSubmissionCompleted();
    void OnSubmissionFailed();
    void LogMoment(const char* moment) const;
    // Drops empty entries and entries that would make the steps a cycle.
    void CheckSubmissions();

    MissionStatus status = MissionStatus::Nothing;
    Engine::Ref<MissionBehaviourBase> activeSubmission;
};

} // namespace NorvixGames::MissionSystem
