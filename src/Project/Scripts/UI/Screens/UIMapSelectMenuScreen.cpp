/*
 * Leaves the map list by the back button or the back key, the key counting only while the screen
 * is loaded.
 */
#include "Project/Scripts/UI/Screens/UIMapSelectMenuScreen.h"

#include "Project/Scripts/UI/Screens/ScreenNavigation.h"

namespace Project {

void UIMapSelectMenuScreen::Start() {
    if (backButton) backButton->OnClick.AddListener(this, &UIMapSelectMenuScreen::BackPreviousScreen);
}

void UIMapSelectMenuScreen::Update() {
    if (IsLoaded() && ScreenNavigation::BackKeyDown()) BackPreviousScreen();
}

} // namespace Project
