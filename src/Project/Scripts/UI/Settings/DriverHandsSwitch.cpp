/*
 * Passes the on/off choice to the static VehicleDriverHandsManager, which holds the value; Apply
 * sets it first and then saves.
 */
#include "Project/Scripts/UI/Settings/DriverHandsSwitch.h"

#include "Project/Scripts/Vehicles/Managers/VehicleDriverHandsManager.h"

namespace Project {

using Vehicles::VehicleDriverHandsManager;

bool DriverHandsSwitch::IsOn() const { return VehicleDriverHandsManager::DriverHands(); }

void DriverHandsSwitch::Apply(bool on) {
    VehicleDriverHandsManager::SetDriverHands(on);
    VehicleDriverHandsManager::Save();
}

} // namespace Project
