#pragma once
#include <vector>

#include "NorvixGames/VixGUI/SavedOptions/SavedOptionGroup.h"
#include "NorvixGames/VixGUI/VehicleControls/VehiclePedalTypeManager.h"

namespace NorvixGames::VixGUI {

// Shows only the HUD pedal variants of the chosen pedal type.
class VehiclePedalTypeGroup : public SavedOptionGroup<VehiclePedalTypeManager> {
public:
    std::vector<Item> pedals;

    void UpdatePedal() { Refresh(); }

protected:
    std::vector<Item>& Items() override { return pedals; }
};

} // namespace NorvixGames::VixGUI
