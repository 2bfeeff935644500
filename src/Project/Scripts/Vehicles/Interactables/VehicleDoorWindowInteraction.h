/*
 * Pairs an open and a close command for one window and lists both whatever state the window is in.
 */
#pragma once
#include "Project/Scripts/Interaction/Interactable.h"
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleDoorWindowInteractionCommand.h"
#include "Project/Scripts/Vehicles/Interactables/CommandList.h"

namespace Project::Vehicles {

// On a window: lower and raise it.
class VehicleDoorWindowInteraction : public Interactable {
public:
    VehicleDoorWindowOpenCommand openCommand;
    VehicleDoorWindowCloseCommand closeCommand;
    Engine::Ref<NorvixGames::Vehicle::VehicleDoorWindow> window;
    // Points at the two commands above, so it is filled in OnCreated() and is empty until then.
    CommandList interactionCommands;

    const std::vector<IInteractionCommand*>& Commands() override { return interactionCommands; }

protected:
    void OnCreated() override;
};

} // namespace Project::Vehicles
