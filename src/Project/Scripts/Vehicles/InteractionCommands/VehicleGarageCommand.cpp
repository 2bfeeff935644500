/*
 * Holds the checks shared by the garage commands: a press triggers them, a missing or driven
 * vehicle refuses them, and Execute is left to the derived commands.
 */
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleGarageCommand.h"

#include "Project/Scripts/Vehicles/InteractionCommands/VehicleCommandInput.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"

namespace Project::Vehicles {

void VehicleGarageCommand::Initialize(PlayerVehicleController* playerVehicle) { vehicle = playerVehicle; }

bool VehicleGarageCommand::GetInputValue() { return VehicleCommandInput::Pressed(CommandInputName()); }

bool VehicleGarageCommand::CanExecute(IInteractor*) { return vehicle && !vehicle->HasDriver(); }

} // namespace Project::Vehicles
