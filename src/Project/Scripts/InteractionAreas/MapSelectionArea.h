#pragma once
#include "Project/Scripts/InteractionAreas/PlayerVehicleInteractionArea.h"

namespace Project {

// The garage's exit: the player vehicle stopping inside opens the map select.
class MapSelectionArea : public PlayerVehicleInteractionArea {
protected:
    void Interact(PlayerVehicleController* vehicle) override;
};

} // namespace Project
