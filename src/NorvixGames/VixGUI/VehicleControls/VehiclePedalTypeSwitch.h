#pragma once
#include "NorvixGames/VixGUI/SavedOptions/SavedOptionSwitch.h"
#include "NorvixGames/VixGUI/VehicleControls/VehiclePedalTypeManager.h"

namespace NorvixGames::VixGUI {

// The pedal-type switch of the settings screens.
class VehiclePedalTypeSwitch : public SavedOptionSwitch<VehiclePedalTypeManager> {};

} // namespace NorvixGames::VixGUI
