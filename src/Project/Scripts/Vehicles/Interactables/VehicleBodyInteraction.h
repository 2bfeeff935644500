/*
 * Offers getting on through a command that it holds by value and lists by address.
 */
#pragma once
#include "Project/Scripts/Interaction/Interactable.h"
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleGetOnCommand.h"
#include "Project/Scripts/Vehicles/Interactables/CommandList.h"

namespace Project {
class PlayerVehicleController;
}

namespace Project::Vehicles {

// On the vehicle root: get on.
class VehicleBodyInteraction : public Interactable {
public:
    VehicleGetOnCommand getOnCommand;
    // Empty until OnCreated() fills it, so Commands() offers nothing before then.
    CommandList interactionCommands;
    // Looked up on this same object, not on a parent.
    Engine::Ref<PlayerVehicleController> vehicle;

    const std::vector<IInteractionCommand*>& Commands() override { return interactionCommands; }

protected:
    void OnCreated() override;
};

} // namespace Project::Vehicles
