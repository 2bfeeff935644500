/*
 * Declares the main menu's buttons, filled in by the scene, and the public handlers that Start
 * connects to their clicks.
 */
#pragma once
#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/ui/Button.h"

namespace Project {

// The showroom's first screen.
class UIMainMenuScreen : public NorvixGames::VixGUI::UIScreen {
public:
    // Scene data.
    Engine::Ref<Engine::Button> playButton;
    Engine::Ref<Engine::Button> settingsButton;
    // Shares SettingsMenu with settingsButton; Start hides this one.
    Engine::Ref<Engine::Button> settingsBoxButton;
    Engine::Ref<Engine::Button> fortuneWheelButton;
    Engine::Ref<Engine::Button> tutorialButton;
    Engine::Ref<Engine::Button> showroomButton;
    Engine::Ref<Engine::Button> tuningGarageButton;
    // Hidden by Start but still bound to Quit.
    Engine::Ref<Engine::Button> quitButton;

    void Play();
    void SettingsMenu();
    void FortuneWheel();
    void TutorialMenu();
    void Showroom();
    void TuningGarage();
    void Quit();

    void Start() override;
};

} // namespace Project
