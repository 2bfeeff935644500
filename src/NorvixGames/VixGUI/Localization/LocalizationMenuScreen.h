#pragma once
#include "NorvixGames/VixGUI/UIScreen.h"

namespace NorvixGames::VixGUI {

// The language screen.
class LocalizationMenuScreen : public UIScreen {};

} // namespace NorvixGames::VixGUI
