#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::MissionSystem {

class Mission;

// Shows one of two panels by a mission's saved completion flag, following its changes while enabled.
class MissionStateBox : public Engine::Behaviour {
public:
    Engine::Ref<Mission> mission;
    Engine::Ref<Engine::SceneObject> completedState;
    Engine::Ref<Engine::SceneObject> notCompletedState;

    void UpdatePanels();

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Mission> observed;
};

} // namespace NorvixGames::MissionSystem
