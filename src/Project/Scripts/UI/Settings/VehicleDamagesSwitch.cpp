/*
 * Forwards the on/off choice to the static VehicleDamageManager and saves after each Apply, even
 * when the value is unchanged.
 */
#include "Project/Scripts/UI/Settings/VehicleDamagesSwitch.h"

#include "Project/Scripts/Vehicles/Managers/VehicleDamageManager.h"

namespace Project {

using Vehicles::VehicleDamageManager;

bool VehicleDamagesSwitch::IsOn() const { return VehicleDamageManager::Damages(); }

void VehicleDamagesSwitch::Apply(bool on) {
    VehicleDamageManager::SetDamages(on);
    VehicleDamageManager::Save();
}

} // namespace Project
