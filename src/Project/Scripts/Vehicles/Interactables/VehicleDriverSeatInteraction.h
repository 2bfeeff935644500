/*
 * Offers a single command for getting on from the seat, bound to the vehicle at creation.
 */
#pragma once
#include "Project/Scripts/Interaction/Interactable.h"
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleGetOnCommand.h"
#include "Project/Scripts/Vehicles/Interactables/CommandList.h"

namespace Project::Vehicles {

// On the driver seat: get on.
class VehicleDriverSeatInteraction : public Interactable {
public:
    VehicleGetOnCommand getOnCommand;
    CommandList interactionCommands;
    // The interface does not derive from Engine::Object, so this wrapper follows the implementer's
    // handle to notice its destruction.
    NorvixGames::Vehicle::DriveSystem::InterfaceRef<NorvixGames::Vehicle::DriveSystem::IDrivableVehicle> drivableVehicle;

    const std::vector<IInteractionCommand*>& Commands() override { return interactionCommands; }

protected:
    void OnCreated() override;
};

} // namespace Project::Vehicles
