/*
 * Gives the wiper parts the pointer they poll; a part without one treats the wipers as off.
 */
#include "Project/Scripts/Vehicles/VehicleParts/VehicleWiperModule.h"

#include "Project/Scripts/Vehicles/VehicleParts/IWiperComponent.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::Vehicle {

void VehicleWiperModule::Awake() {
    for (auto* part : GetComponentsInChildren<IWiperComponent>(true)) part->Initialize(this);
}

} // namespace NorvixGames::Vehicle
