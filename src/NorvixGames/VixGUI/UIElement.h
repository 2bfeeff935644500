#pragma once
#include "NorvixGames/VixGUI/UIElementBase.h"

namespace NorvixGames::VixGUI {

// The plain element used for panels.
class UIElement : public UIElementBase {
public:
    void Show();
    void Hide();
    void Toggle();
};

} // namespace NorvixGames::VixGUI
