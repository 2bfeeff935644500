/*
 * Holds the active vehicle in static state and announces each SetVehicle call, even one that
 * passes the same vehicle.
 */
#pragma once
#include "NorvixGames/VixGUI/Vehicle/IVehicleHUDAdapter.h"
#include "engine/core/Event.h"

namespace NorvixGames::VixGUI::Vehicle {

// The one global active vehicle that global HUDs follow.
class VehicleHUDManager {
public:
    static NorvixGames::Vehicle::IVehicleHUDAdapter* ActiveVehicle() { return active.Get(); }
    static void SetVehicle(NorvixGames::Vehicle::IVehicleHUDAdapter* vehicle) {
        // Stored before the notice is raised, because VehicleHUD::Sync reads ActiveVehicle from
        // inside it.
        active = vehicle;
        OnVehicleChanged().Raise();
    }
    static Engine::Event<>& OnVehicleChanged() {
        static Engine::Event<> changed;
        return changed;
    }

private:
    static inline NorvixGames::Vehicle::VehicleHUDAdapterRef active;
};

} // namespace NorvixGames::VixGUI::Vehicle
