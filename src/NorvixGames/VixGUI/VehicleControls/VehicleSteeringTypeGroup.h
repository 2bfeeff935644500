#pragma once
#include <vector>

#include "NorvixGames/VixGUI/SavedOptions/SavedOptionGroup.h"
#include "NorvixGames/VixGUI/VehicleControls/VehicleSteeringTypeManager.h"

namespace NorvixGames::VixGUI {

// Shows only the HUD steering variants of the chosen steering type.
class VehicleSteeringTypeGroup : public SavedOptionGroup<VehicleSteeringTypeManager> {
public:
    std::vector<Item> steers;

    void UpdateSteer() { Refresh(); }

protected:
    std::vector<Item>& Items() override { return steers; }
};

} // namespace NorvixGames::VixGUI
