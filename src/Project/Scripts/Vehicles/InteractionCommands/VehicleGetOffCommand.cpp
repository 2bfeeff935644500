/*
 * Ends the player's drive by clearing the vehicle's driver. CanExecute holds the conditions, and
 * Execute acts on the vehicle that Initialize found above the door.
 */
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleGetOffCommand.h"

#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleCommandInput.h"

namespace Project::Vehicles {

using NorvixGames::Vehicle::VehicleDoor;
using NorvixGames::Vehicle::DriveSystem::IDrivableVehicle;
using NorvixGames::Vehicle::DriveSystem::IVehicleDriver;

void VehicleGetOffCommand::Initialize(VehicleDoor* vehicleDoor) {
    door = vehicleDoor;
    // A null door clears both references, after which CanExecute refuses.
    drivableVehicle = vehicleDoor ? vehicleDoor->GetComponentInParent<IDrivableVehicle>(true) : nullptr;
}

const Engine::LocalizedString& VehicleGetOffCommand::CommandHelpString() const {
    return VehicleCommandInput::HelpString(&Scriptables::CommandHelpStrings::VehicleGetOff);
}

bool VehicleGetOffCommand::GetInputValue() { return VehicleCommandInput::Pressed(CommandInputName()); }

bool VehicleGetOffCommand::CanExecute(IInteractor* actor) {
    auto* player = VehicleCommandInput::AsPlayer(actor);
    auto* vehicle = drivableVehicle.Get();
    auto* d = door.Get();
    if (!player || !vehicle || !d) return false;
    // The cast compares both sides as the same interface pointer. Another driver, or none, fails
    // here.
    if (vehicle->Driver() != static_cast<IVehicleDriver*>(player)) return false;
    auto state = d->State();
    if (state != VehicleDoor::DoorStates::Opened && state != VehicleDoor::DoorStates::Opening) return false;
    return player->CanGetOffVehicle();
}

void VehicleGetOffCommand::Execute(IInteractor*) {
    // Neither the driver nor the door is checked again, so CanExecute must have passed first.
    if (auto* vehicle = drivableVehicle.Get()) vehicle->SetDriver(nullptr);
}

} // namespace Project::Vehicles
