#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace NorvixGames::MissionSystem {

// Leaves the selected mission: unloads it and clears the selection.
class UIMissionExitButton : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    Engine::Button* GetButton() const { return button.Get(); }

private:
    void OnClicked();

    Engine::Ref<Engine::Button> button;
};

} // namespace NorvixGames::MissionSystem
