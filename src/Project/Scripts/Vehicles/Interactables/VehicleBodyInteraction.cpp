/*
 * At creation, looks up the controller on its own object, binds the get-on command to it and
 * offers that single command.
 */
#include "Project/Scripts/Vehicles/Interactables/VehicleBodyInteraction.h"

#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "engine/core/SceneObject.h"

namespace Project::Vehicles {

void VehicleBodyInteraction::OnCreated() {
    Interactable::OnCreated();
    vehicle = GetComponent<PlayerVehicleController>();
    getOnCommand.Initialize(vehicle.Get());
    interactionCommands = {&getOnCommand};
}

} // namespace Project::Vehicles
