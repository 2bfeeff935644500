#pragma once
#include "Project/Scripts/InteractionAreas/PlayerVehicleDetectionArea.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"

namespace Engine {
class Transform;
}

namespace Project {

class PlayerVehicleStartPoint;

// Passing it makes a fall respawn the vehicle at its hidden respawn point.
class GameLevelCheckpoint : public PlayerVehicleDetectionArea {
public:
    // Scene data.
    Engine::Ref<Engine::Transform> vehicleRespawnPoint;
    // Set at creation, on the respawn point.
    Engine::Ref<PlayerVehicleStartPoint> vehicleRespawner;

    void RespawnPlayer();

    void Awake() override;

protected:
    void OnPlayerVehicleEnter(PlayerVehicleController* vehicle) override;
    void OnPlayerVehicleExit(PlayerVehicleController*) override {}
};

} // namespace Project
