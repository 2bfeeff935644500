#pragma once
#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Project {

class IGameLevel;

// Shown when a level is completed: the credit earned, the level's number, and the ways on.
class UIGameLevelCompleteScreen : public NorvixGames::VixGUI::UIScreen {
public:
    static constexpr const char* RewardVariable = "reward";
    static constexpr const char* LevelVariable = "level";

    // Scene data.
    Engine::Ref<Engine::Text> earnText;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Button> nextLevelButton;
    Engine::Ref<Engine::Button> mainMenuButton;
    Engine::Ref<Engine::Button> settingsButton;
    Engine::Ref<Engine::Image> levelPreviewImage;

    // Called by the level manager once it has opened the screen.
    void Initialize(IGameLevel* gameLevel);

    void NextLevel();
    void MainMenu();
    void Settings();

    void Start() override;

protected:
    void OnScreenLoad() override;
};

} // namespace Project
