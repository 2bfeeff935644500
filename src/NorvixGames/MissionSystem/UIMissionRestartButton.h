#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace NorvixGames::MissionSystem {

// Plays the selected mission again from scratch: its scene is unloaded, then loaded anew.
class UIMissionRestartButton : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    Engine::Button* GetButton() const { return button.Get(); }

private:
    void OnClicked();

    Engine::Ref<Engine::Button> button;
};

} // namespace NorvixGames::MissionSystem
