#pragma once
#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/ui/Button.h"

namespace Project {

// How to play; its content is scene data.
class UITutorialMenuScreen : public NorvixGames::VixGUI::UIScreen {
public:
    Engine::Ref<Engine::Button> backButton;

    void Start() override;
};

} // namespace Project
