/*
 * Makes the interacting actor the vehicle's driver on a press, provided it is a player who is free
 * to board.
 */
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleGetOnCommand.h"

#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleCommandInput.h"

namespace Project::Vehicles {

using NorvixGames::Vehicle::DriveSystem::IVehicleDriver;

const Engine::LocalizedString& VehicleGetOnCommand::CommandHelpString() const {
    return VehicleCommandInput::HelpString(&Scriptables::CommandHelpStrings::VehicleGetOn);
}

bool VehicleGetOnCommand::GetInputValue() { return VehicleCommandInput::Pressed(CommandInputName()); }

bool VehicleGetOnCommand::CanExecute(IInteractor* actor) {
    auto* player = VehicleCommandInput::AsPlayer(actor);
    return player && !player->VehicleDriveController.IsInAction() && !player->Vehicle();
}

// The driver is looked up as a component on the actor's scene object, not through the player
// check. Without a vehicle, an actor or that component, nothing happens.
void VehicleGetOnCommand::Execute(IInteractor* actor) {
    auto* vehicle = drivableVehicle.Get();
    auto* object = actor ? actor->GetSceneObject() : nullptr;
    if (!vehicle || !object) return;
    if (auto* driver = object->GetComponent<IVehicleDriver>()) vehicle->SetDriver(driver);
}

} // namespace Project::Vehicles
