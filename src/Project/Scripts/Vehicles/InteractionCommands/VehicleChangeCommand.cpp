/*
 * Opens the vehicle selection menu on request, with its help text taken from the game settings.
 */
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleChangeCommand.h"

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleCommandInput.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"

namespace Project::Vehicles {

const Engine::LocalizedString& VehicleChangeCommand::CommandHelpString() const {
    return VehicleCommandInput::HelpString(&Scriptables::CommandHelpStrings::VehicleChange);
}

void VehicleChangeCommand::Execute(IInteractor*) {
    auto* game = GameManager::Instance();
    auto* v = vehicle.Get();
    // The menu call takes no vehicle, yet one must still be present: a command whose vehicle is
    // gone does nothing.
    if (!game || !v) return;
    game->OpenVehicleSelectMenu();
}

} // namespace Project::Vehicles
