#pragma once
#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/ui/Button.h"

namespace Project {

// The selected vehicle under the orbit camera, with the way into the photo mode.
class UIVehiclePreviewMenuScreen : public NorvixGames::VixGUI::UIScreen {
public:
    // Scene data.
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::Button> photoModeButton;

    // The photo camera starts at the main camera's view.
    void PhotoMode();

    void Start() override;
    void Update() override;
};

} // namespace Project
