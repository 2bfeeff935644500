#pragma once
#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/ui/Button.h"

namespace Project {

// Asks before the application quits. Its back key is the engine's own "Pause" input.
class UIExitDialogScreen : public NorvixGames::VixGUI::UIScreen {
public:
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::Button> confirmButton;

    void ConfirmQuit();

    void Start() override;
    void Update() override;
};

} // namespace Project
