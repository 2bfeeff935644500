/*
 * At creation, binds the open and close commands to the one window found on the same object, then
 * lists both.
 */
#include "Project/Scripts/Vehicles/Interactables/VehicleDoorWindowInteraction.h"

#include "engine/core/SceneObject.h"

namespace Project::Vehicles {

void VehicleDoorWindowInteraction::OnCreated() {
    Interactable::OnCreated();
    window = GetComponent<NorvixGames::Vehicle::VehicleDoorWindow>();
    openCommand.Initialize(window.Get());
    closeCommand.Initialize(window.Get());
    interactionCommands = {&openCommand, &closeCommand};
}

} // namespace Project::Vehicles
