/*
 * Lets the player quit or return: cancel and the back key go to the previous screen, and confirm
 * quits the application.
 */
#include "Project/Scripts/UI/Screens/UIExitDialogScreen.h"

#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "engine/core/Application.h"

namespace Project {

void UIExitDialogScreen::Start() {
    if (cancelButton) cancelButton->OnClick.AddListener(this, &UIExitDialogScreen::BackPreviousScreen);
    if (confirmButton) confirmButton->OnClick.AddListener(this, &UIExitDialogScreen::ConfirmQuit);
}

void UIExitDialogScreen::Update() {
    // IsLoaded is tested first, so an unloaded dialog does not take the press from another screen.
    if (IsLoaded() && ScreenNavigation::EngineBackKeyDown()) BackPreviousScreen();
}

void UIExitDialogScreen::ConfirmQuit() { Engine::Application::Quit(); }

} // namespace Project
