/*
 * Connects the preview screen's buttons and back key to leaving the screen or entering the photo
 * mode. PhotoMode needs a game manager in the scene and does nothing but log a warning without
 * one.
 */
#include "Project/Scripts/UI/Screens/UIVehiclePreviewMenuScreen.h"

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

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
    auto* camera = Engine::Camera::Main();
    // A scene without a main camera still enters the photo mode, with a null start view.
    game->SetPhotoMode(true, camera ? camera->GetTransform() : nullptr);
}

} // namespace Project
