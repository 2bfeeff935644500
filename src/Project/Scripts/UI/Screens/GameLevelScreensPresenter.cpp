#include "Project/Scripts/UI/Screens/GameLevelScreensPresenter.h"

#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "Project/Scripts/UI/Screens/UIGameLevelCompleteScreen.h"
#include "Project/Scripts/UI/Screens/UIPlayMenuScreen.h"

namespace Project {

using NorvixGames::VixGUI::ViewportManager;

void GameLevelScreensPresenter::OpenPlayMenu() { ScreenNavigation::Open<UIPlayMenuScreen>(); }

void GameLevelScreensPresenter::SetCircleProgressBar(float value, bool enable) {
    if (ViewportManager::HasScreen<UIPlayMenuScreen>())
        ViewportManager::GetScreen<UIPlayMenuScreen>()->SetCircleProgressBar(value, enable);
}

// The screen is shown first, so its load work has run when it is filled.
void GameLevelScreensPresenter::OpenLevelComplete(IGameLevel& level) {
    ScreenNavigation::Open<UIGameLevelCompleteScreen>();
    ViewportManager::GetScreen<UIGameLevelCompleteScreen>()->Initialize(&level);
}

} // namespace Project
