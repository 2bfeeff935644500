/*
 * At creation, finds the wiper module through the parent lookup, binds the command to it and
 * offers that command.
 */
#include "Project/Scripts/Vehicles/Interactables/VehicleWiperInteraction.h"

#include "engine/core/SceneObject.h"

namespace Project::Vehicles {

void VehicleWiperInteraction::OnCreated() {
    Interactable::OnCreated();
    wiperModule = GetComponentInParent<NorvixGames::Vehicle::VehicleWiperModule>(true);
    wiperCommand.Initialize(wiperModule.Get());
    interactionCommands = {&wiperCommand};
}

} // namespace Project::Vehicles
