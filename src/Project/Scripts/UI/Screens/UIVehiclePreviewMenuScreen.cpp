#include "Project/Scripts/UI/Screens/UIVehiclePreviewMenuScreen.h"

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "engine/core/Log.h"

namespace Project {

void UIVehiclePreviewMenuScreen::Start() {
    if (backButton) backButton->OnClick.AddListener(this, &UIVehiclePreviewMenuScreen::BackPreviousScreen);
    if (photoModeButton) photoModeButton->OnClick.AddListener(this, &UIVehiclePreviewMenuScreen::PhotoMode);
}

void UIVehiclePreviewMenuScreen::Update() {
    if (IsLoaded() && ScreenNavigation::BackKeyDown()) BackPreviousScreen();
}

void UIVehiclePreviewMenuScreen::PhotoMode() {
    auto* game = GameManager::Instance();
    if (!game) {
        Engine::Log::Warning("No game manager in this scene to enter the photo mode.");
        return;
    }
    // The game manager's photo-mode switch is not in this build yet.
    Engine::Log::Warning("The photo mode is not available in this scene.");
}

} // namespace Project
