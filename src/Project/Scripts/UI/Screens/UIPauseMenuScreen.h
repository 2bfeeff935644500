#pragma once
#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/ui/Button.h"

namespace Project {

// The in-game menu: the game stays paused while it or one of its sub-screens is shown.
class UIPauseMenuScreen : public NorvixGames::VixGUI::UIScreen {
public:
    // Scene data.
    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> settingsButton;
    Engine::Ref<Engine::Button> fortuneWheelButton;
    Engine::Ref<Engine::Button> tutorialButton;
    Engine::Ref<Engine::Button> showroomButton;
    Engine::Ref<Engine::Button> tuningGarageButton;
    Engine::Ref<Engine::Button> mapsButton;

    void ContinueGame();
    void SettingsMenu();
    void FortuneWheel();
    void TutorialMenu();
    void MapsMenu();
    void Showroom();
    void TuningGarage();
    void Exit();

    void Start() override;
    void Update() override;

protected:
    void OnScreenLoad() override;
};

} // namespace Project
