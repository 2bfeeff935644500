#pragma once
#include <functional>

#include "NorvixGames/MissionSystem/MissionBehaviourBase.h"

namespace NorvixGames::MissionSystem {

class Mission;
class MissionLoader;

// The root step of a mission placed in its scene. It initializes, starts and exits at the engine
// moments its settings name, and completes only through its submissions.
class MissionBehaviour : public MissionBehaviourBase {
public:
    static constexpr int ExecutionOrder = 2;

    enum class Method { Manual = 0, Created = 1, FirstFrame = 2, Enabled = 3, Disabled = 4, Destroyed = 5 };

    Engine::Ref<Mission> missionData;
    Method initializeEvent = Method::Created;
    Method startEvent = Method::Enabled;
    Method exitEvent = Method::Disabled;
    bool saveOnComplete = true;

    void Initialize() { MissionBehaviourBase::Initialize(); }
    void StartMission() { MissionBehaviourBase::StartMission(); }
    void ExitMission() { MissionBehaviourBase::ExitMission(); }

    // Exits the step, then unloads the mission's scene through its loader.
    void UnloadMission();
    // Unloads, then loads the mission's scene again: its steps start from scratch.
    void ReloadMission();
    // OnUnload: subscriptions go straight to the loader's OnUnloaded, so they outlive this step.
    Engine::Event<>::Token AddOnUnload(std::function<void()> handler);
    void RemoveOnUnload(Engine::Event<>::Token token);

    // The mission's saved flag, not the live status: a nested mission done in an earlier run counts.
    bool IsCompleted() const override;

    void Awake() override { OnCreated(); }
    void Start() override { OnFirstFrame(); }
    void OnEnable() override { OnEnabled(); }
    void OnDisable() override { OnDisabled(); }
    void OnDestroy() override { OnDestroyed(); }

protected:
    void OnMissionComplete() override;

    virtual void OnCreated() { RunAt(Method::Created); }
    virtual void OnFirstFrame() { RunAt(Method::FirstFrame); }
    virtual void OnEnabled() { RunAt(Method::Enabled); }
    virtual void OnDisabled() { RunAt(Method::Disabled); }
    virtual void OnDestroyed() { RunAt(Method::Destroyed); }

private:
    void RunAt(Method moment);
    // Null (and logged) without mission data.
    MissionLoader* Loader();
};

} // namespace NorvixGames::MissionSystem
