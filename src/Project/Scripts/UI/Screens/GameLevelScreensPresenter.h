#pragma once
#include "Project/Scripts/PlatformGame/IGameLevelPresenter.h"

namespace Project {

// Shows the levels' moments on the game's screens: the play screen and the level-complete screen.
class GameLevelScreensPresenter : public IGameLevelPresenter {
public:
    void OpenPlayMenu() override;
    void SetCircleProgressBar(float value, bool enable) override;
    void OpenLevelComplete(IGameLevel& level) override;
};

} // namespace Project
