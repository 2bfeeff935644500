/*
 * Offers one wiper command, which acts on a module shared through the parent rather than owned
 * here.
 */
#pragma once
#include "Project/Scripts/Interaction/Interactable.h"
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleWiperCommand.h"
#include "Project/Scripts/Vehicles/Interactables/CommandList.h"

namespace Project::Vehicles {

// On a wiper: switch the wipers.
class VehicleWiperInteraction : public Interactable {
public:
    VehicleWiperCommand wiperCommand;
    // Holds the address of the command above; empty until OnCreated() runs.
    CommandList interactionCommands;
    Engine::Ref<NorvixGames::Vehicle::VehicleWiperModule> wiperModule;

    const std::vector<IInteractionCommand*>& Commands() override { return interactionCommands; }

protected:
    void OnCreated() override;
};

} // namespace Project::Vehicles
