/*
 * Wires a door's commands to the door, its window and its vehicle at creation, then chooses on
 * each request which of two lists to offer.
 */
#include "Project/Scripts/Vehicles/Interactables/VehicleDoorInteraction.h"

#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "engine/core/SceneObject.h"

namespace Project::Vehicles {

using NorvixGames::Vehicle::VehicleDoor;
using NorvixGames::Vehicle::VehicleDoorWindow;

void VehicleDoorInteraction::OnCreated() {
    Interactable::OnCreated();
    vehicleDoor = GetComponent<VehicleDoor>();
    doorWindow = GetComponentInChildren<VehicleDoorWindow>(true);
    vehicle = GetComponentInParent<PlayerVehicleController>(true);

    getOffCommand.Initialize(vehicleDoor.Get());
    getOnCommand.Initialize(vehicle.Get());
    doorCommand.Initialize(vehicleDoor.Get());
    openCommand.Initialize(doorWindow.Get());
    closeCommand.Initialize(doorWindow.Get());

    // Assignment replaces the whole list, so the window commands have to be appended after it.
    if (isDriverDoor) interactionCommands = {&getOffCommand, &getOnCommand, &doorCommand};
    else interactionCommands = {&doorCommand, &getOnCommand};
    if (doorWindow) {
        interactionCommands.push_back(&openCommand);
        interactionCommands.push_back(&closeCommand);
    }
}

const std::vector<IInteractionCommand*>& VehicleDoorInteraction::Commands() {
    auto* door = vehicleDoor.Get();
    // Tested on each call, so a door that breaks later changes its offer without a rebuild. A
    // missing door counts as broken, and testing for it first keeps IsBreaked() off a null
    // pointer.
    return !door || door->IsBreaked() ? breakedInteractionCommands : interactionCommands;
}

} // namespace Project::Vehicles
