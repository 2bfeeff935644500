#pragma once
#include <vector>

#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/TabbedPanelManager.h"

namespace Project {

// The option panels, one tab each.
class UISettingsMenuScreen : public NorvixGames::VixGUI::UIScreen {
public:
    // Scene data.
    Engine::Ref<Engine::Button> backButton;
    std::vector<Engine::Ref<Engine::SceneObject>> mobileSettingsItems;
    Engine::Ref<Engine::TabbedPanelManager> panelManager;
    // The panel item taken out on the first frame: its panel and tab are hidden for good.
    int controlsMenuIndex = 1;

    void Start() override;
    void Update() override;
};

} // namespace Project
