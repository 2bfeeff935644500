#pragma once
#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/ui/Button.h"

namespace Project {

// The list of maps to drive on; each map button carries a UIMapSelectButton.
class UIMapSelectMenuScreen : public NorvixGames::VixGUI::UIScreen {
public:
    Engine::Ref<Engine::Button> backButton;

    void Start() override;
    void Update() override;
};

} // namespace Project
