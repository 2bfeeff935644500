/*
 * Feeds OnUpdate with the held vehicle each frame, null included, and keeps a global HUD
 * subscribed to changes of the active one.
 */
#include "NorvixGames/VixGUI/Vehicle/VehicleHUD.h"

#include "NorvixGames/VixGUI/Vehicle/VehicleHUDManager.h"

namespace NorvixGames::VixGUI::Vehicle {

void VehicleHUD::OnCreated() {
    if (!isGlobalHUD) return;
    Engine::Ref<VehicleHUD> self(this);
    syncToken = VehicleHUDManager::OnVehicleChanged().Add([self] {
        if (self) self->Sync();
    });
    subscribed = true;
    // Picks up a vehicle set before this HUD subscribed, for which no further notice would come.
    Sync();
}

void VehicleHUD::OnDestroyed() {
    if (subscribed) VehicleHUDManager::OnVehicleChanged().Remove(syncToken);
    subscribed = false;
}

void VehicleHUD::OnFrame() { OnUpdate(vehicle.Get()); }

void VehicleHUD::Sync() { vehicle = VehicleHUDManager::ActiveVehicle(); }

} // namespace NorvixGames::VixGUI::Vehicle
