#pragma once
#include "NorvixGames/MissionSystem/MissionBehaviour.h"
#include "engine/core/Component.h"

namespace NorvixGames::MissionSystem {

class Mission;

// Loads and unloads one fixed mission's scene at the engine moments its settings name.
class MissionLoadBehaviour : public Engine::Behaviour {
public:
    using Method = MissionBehaviour::Method;

    Engine::Ref<Mission> mission;
    Method loadMethod = Method::Enabled;
    Method unloadMethod = Method::Disabled;

    void LoadMission();
    void UnloadMission();

    void Awake() override { RunAt(Method::Created); }
    void Start() override { RunAt(Method::FirstFrame); }
    void OnEnable() override { RunAt(Method::Enabled); }
    void OnDisable() override { RunAt(Method::Disabled); }
    void OnDestroy() override { RunAt(Method::Destroyed); }

private:
    void RunAt(Method moment);
};

} // namespace NorvixGames::MissionSystem
