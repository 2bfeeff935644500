/*
 * Opens the protected show and hide steps to outside callers; Toggle picks by the current state.
 */
#include "NorvixGames/VixGUI/UIElement.h"

namespace NorvixGames::VixGUI {

void UIElement::Show() { ShowElement(); }

void UIElement::Hide() { HideElement(); }

void UIElement::Toggle() {
    if (IsShowing())
        HideElement();
    else
        ShowElement();
}

} // namespace NorvixGames::VixGUI
