/*
 * Declares a component that ties one button to one mission.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace NorvixGames::MissionSystem {

class Mission;

// Selects its mission when clicked.
class UIMissionSelectButton : public Engine::Behaviour {
public:
    // Read at each click, so a change counts from the next click on.
    Engine::Ref<Mission> mission;

    void Awake() override;
    void OnDestroy() override;

    Engine::Button* GetButton() const { return button.Get(); }

private:
    void OnClicked();

    Engine::Ref<Engine::Button> button;
};

} // namespace NorvixGames::MissionSystem
