#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Project {

// Switches the player vehicle's drift tuning; its two looks follow the vehicle's state.
class UIDriftModeButton : public Engine::Behaviour {
public:
    // Scene data.
    Engine::Ref<Engine::SceneObject> activeState;
    Engine::Ref<Engine::SceneObject> inactiveState;

    void OnClick();
    void Awake() override;
    void Update() override;
};

} // namespace Project
