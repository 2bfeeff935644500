#pragma once
#include "Project/Scripts/InteractionAreas/PlayerVehicleDetectionArea.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "engine/core/Event.h"

namespace Project {

// Completes its level on the player vehicle's first entry.
class PlatformFinishPoint : public PlayerVehicleDetectionArea {
public:
    Engine::Event<> OnComplete;

    bool IsCompleted() const { return completed; }
    // Open again for a new run of its level.
    void ResetCompletion() { completed = false; }

protected:
    void OnPlayerVehicleEnter(PlayerVehicleController* vehicle) override;
    void OnPlayerVehicleExit(PlayerVehicleController*) override {}

private:
    bool completed = false;
};

} // namespace Project
