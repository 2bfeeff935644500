/*
 * Looks the vehicle up by its interface rather than a concrete class, then binds the one get-on
 * command to it.
 */
#include "Project/Scripts/Vehicles/Interactables/VehicleDriverSeatInteraction.h"

#include "engine/core/SceneObject.h"

namespace Project::Vehicles {

void VehicleDriverSeatInteraction::OnCreated() {
    Interactable::OnCreated();
    drivableVehicle = GetComponentInParent<NorvixGames::Vehicle::DriveSystem::IDrivableVehicle>(true);
    getOnCommand.Initialize(drivableVehicle.Get());
    interactionCommands = {&getOnCommand};
}

} // namespace Project::Vehicles
