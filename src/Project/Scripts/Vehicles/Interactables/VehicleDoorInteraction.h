#pragma once
#include "Project/Scripts/Interaction/Interactable.h"
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleDoorCommand.h"
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleDoorWindowInteractionCommand.h"
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleGetOffCommand.h"
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleGetOnCommand.h"
#include "Project/Scripts/Vehicles/Interactables/CommandList.h"

namespace Project {
class PlayerVehicleController;
}

namespace Project::Vehicles {

// On a door: the driver door offers get off, get on, the door and its window; the others the
// door, get on and the window. A door without a window offers no window commands, and a door
// that came off offers nothing.
class VehicleDoorInteraction : public Interactable {
public:
    // Scene data.
    bool isDriverDoor = false;
    VehicleGetOnCommand getOnCommand;
    VehicleGetOffCommand getOffCommand;
    VehicleDoorCommand doorCommand;
    VehicleDoorWindowOpenCommand openCommand;
    VehicleDoorWindowCloseCommand closeCommand;

    CommandList interactionCommands;
    // Offered once the door has come off: none.
    CommandList breakedInteractionCommands;
    Engine::Ref<NorvixGames::Vehicle::VehicleDoor> vehicleDoor;
    Engine::Ref<NorvixGames::Vehicle::VehicleDoorWindow> doorWindow;
    Engine::Ref<PlayerVehicleController> vehicle;

    const std::vector<IInteractionCommand*>& Commands() override;

protected:
    void OnCreated() override;
};

} // namespace Project::Vehicles
