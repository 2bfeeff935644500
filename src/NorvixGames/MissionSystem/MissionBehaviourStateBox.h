#pragma once
#include "NorvixGames/MissionSystem/MissionBehaviourBase.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::MissionSystem {

// Shows a step's state with two pairs of panels: completed or not, and playing or not.
class MissionBehaviourStateBox : public Engine::Behaviour {
public:
    // Before the root step (2), so it is listening when that step starts in the same scene.
    static constexpr int ExecutionOrder = 1;

    Engine::Ref<MissionBehaviourBase> mission;
    Engine::Ref<Engine::SceneObject> completed;
    Engine::Ref<Engine::SceneObject> notCompleted;
    Engine::Ref<Engine::SceneObject> active;
    Engine::Ref<Engine::SceneObject> inactive;

    void UpdatePanels();

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<MissionBehaviourBase> observed;
};

} // namespace NorvixGames::MissionSystem
