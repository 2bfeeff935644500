#pragma once
#include <vector>

#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Project {

class IGameLevel;
class UIPlatformLevelStartButton;

// The level list of a level scene: one start button per level, scrolled to the level to play next.
class UIGameLevelStartScreen : public NorvixGames::VixGUI::UIScreen {
public:
    // Scene data.
    Engine::Ref<UIPlatformLevelStartButton> levelStartButton;
    Engine::Ref<Engine::ScrollRect> levelScroll;
    Engine::Ref<Engine::RectTransform> buttonContent;
    std::vector<Engine::Ref<UIPlatformLevelStartButton>> buttons;

    // Rebuilds the list from the level manager's levels (the argument is not read).
    void Initialize(const std::vector<IGameLevel*>& levels);

    void Update() override;

private:
    Engine::Routine ScrollTo(Engine::Ref<UIPlatformLevelStartButton> button);
};

} // namespace Project
