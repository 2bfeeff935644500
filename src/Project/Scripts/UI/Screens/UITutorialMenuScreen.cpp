/*
 * Wires the back button, when the scene has one, to BackPreviousScreen.
 */
#include "Project/Scripts/UI/Screens/UITutorialMenuScreen.h"

namespace Project {

void UITutorialMenuScreen::Start() {
    if (backButton) backButton->OnClick.AddListener(this, &UITutorialMenuScreen::BackPreviousScreen);
}

} // namespace Project
