#pragma once
#include "NorvixGames/VixGUI/GraphicSettings/RenderScaleManager.h"
#include "NorvixGames/VixGUI/SavedOptions/SavedOptionSwitch.h"

namespace NorvixGames::VixGUI {

// The render-scale switch of the settings screens.
class RenderScaleSwitch : public SavedOptionSwitch<RenderScaleManager> {};

} // namespace NorvixGames::VixGUI
