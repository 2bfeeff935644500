#pragma once
#include "NorvixGames/VixGUI/GraphicSettings/QualityLevelManager.h"
#include "NorvixGames/VixGUI/SavedOptions/SavedOptionSwitch.h"

namespace NorvixGames::VixGUI {

// The quality-level switch of the settings screens.
class QualityLevelSwitch : public SavedOptionSwitch<QualityLevelManager> {};

} // namespace NorvixGames::VixGUI
