#pragma once
#include "NorvixGames/VixGUI/GraphicSettings/FrameRateManager.h"
#include "NorvixGames/VixGUI/SavedOptions/SavedOptionSwitch.h"

namespace NorvixGames::VixGUI {

// The frame-rate switch of the settings screens.
class FrameRateSwitch : public SavedOptionSwitch<FrameRateManager> {};

} // namespace NorvixGames::VixGUI
