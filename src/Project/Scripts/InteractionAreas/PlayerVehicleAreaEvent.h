#pragma once
#include "Project/Scripts/InteractionAreas/PlayerVehicleDetectionArea.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "engine/core/Event.h"

namespace Project {

// A trigger whose player-vehicle entry and exit are scene events, bound in scene data (a mission
// checkpoint completes its step this way).
class PlayerVehicleAreaEvent : public PlayerVehicleDetectionArea {
public:
    Engine::NoticeList<> onPlayerVehicleEnter;
    Engine::NoticeList<> onPlayerVehicleExit;

protected:
    void OnPlayerVehicleEnter(PlayerVehicleController*) override { onPlayerVehicleEnter.Invoke(); }
    void OnPlayerVehicleExit(PlayerVehicleController*) override { onPlayerVehicleExit.Invoke(); }
};

} // namespace Project
