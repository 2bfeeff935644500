#pragma once
#include "NorvixGames/VixGUI/UIElement.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"

namespace Engine {
class SceneObject;
}

namespace NorvixGames::VixGUI {

// A tab: a click on the button on its object switches it on; on, it shows its on-state object and
// its panel, off, its off-state object with the panel hidden. Created before the components of
// default order; adds a button to its object when there is none.
class TabButton : public Engine::Behaviour {
public:
    static constexpr int ExecutionOrder = -1;

    // Scene data: the initial state; afterwards the current one.
    bool isOn = false;
    Engine::Ref<UIElement> tabPanel;
    Engine::Ref<Engine::SceneObject> onState;
    Engine::Ref<Engine::SceneObject> offState;

    // Raised by every SetState.
    Engine::Event<> OnStateChange;

    bool IsOn() const { return isOn; }
    void SetState(bool value);
    void SetStateWithoutNotify(bool value);

    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateVisuals();
    void OnClicked() { SetState(true); }

    Engine::Ref<Engine::Button> button;
};

} // namespace NorvixGames::VixGUI
