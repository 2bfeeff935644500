#pragma once
#include "Project/Scripts/InteractionAreas/PlayerVehicleDetectionArea.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"

namespace Project {

// The player vehicle fell off the level.
class GameLevelPlayerFallDetector : public PlayerVehicleDetectionArea {
protected:
    void OnPlayerVehicleEnter(PlayerVehicleController* vehicle) override;
    void OnPlayerVehicleExit(PlayerVehicleController*) override {}
};

} // namespace Project
