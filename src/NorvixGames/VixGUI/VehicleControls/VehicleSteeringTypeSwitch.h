#pragma once
#include "NorvixGames/VixGUI/SavedOptions/SavedOptionSwitch.h"
#include "NorvixGames/VixGUI/VehicleControls/VehicleSteeringTypeManager.h"

namespace NorvixGames::VixGUI {

// The steering-type switch of the settings screens.
class VehicleSteeringTypeSwitch : public SavedOptionSwitch<VehicleSteeringTypeManager> {};

} // namespace NorvixGames::VixGUI
