#pragma once
#include "Project/Scripts/InteractionAreas/PlayerVehicleDetectionArea.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"

namespace Project {

// Kicks the player vehicle forward on every entry.
class PlatformSpeedBooster : public PlayerVehicleDetectionArea {
public:
    // Newton-seconds along the vehicle's own forward axis.
    static constexpr float force = 20000.f;

protected:
    void OnPlayerVehicleEnter(PlayerVehicleController* vehicle) override;
    void OnPlayerVehicleExit(PlayerVehicleController*) override {}
};

} // namespace Project
