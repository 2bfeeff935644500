/*
 * Toggles a door by its state. The title and the action apply the same test, so they have to
 * change together for the prompt to match the result.
 */
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleDoorCommand.h"

#include "Project/Scripts/Vehicles/InteractionCommands/VehicleCommandInput.h"

namespace Project::Vehicles {

using NorvixGames::Vehicle::VehicleDoor;

const Engine::LocalizedString& VehicleDoorCommand::CommandName() const {
    return !vehicleDoor || vehicleDoor->State() == VehicleDoor::DoorStates::Closed ? openTitle : closeTitle;
}

const Engine::LocalizedString& VehicleDoorCommand::CommandHelpString() const {
    return VehicleCommandInput::HelpString(&Scriptables::CommandHelpStrings::VehicleDoor);
}

bool VehicleDoorCommand::GetInputValue() { return VehicleCommandInput::Pressed(CommandInputName()); }

void VehicleDoorCommand::Execute(IInteractor*) {
    auto* door = vehicleDoor.Get();
    if (!door) return;
    // Only Closed leads to Open(); every other state leads to Close(), including one added to
    // DoorStates later.
    if (door->State() == VehicleDoor::DoorStates::Closed) door->Open();
    else door->Close();
}

} // namespace Project::Vehicles
