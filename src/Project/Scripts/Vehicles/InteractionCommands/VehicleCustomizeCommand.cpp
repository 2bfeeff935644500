/*
 * Hands the command's vehicle to the game manager for customization, with its help text taken from
 * the game settings.
 */
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleCustomizeCommand.h"

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleCommandInput.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"

namespace Project::Vehicles {

const Engine::LocalizedString& VehicleCustomizeCommand::CommandHelpString() const {
    return VehicleCommandInput::HelpString(&Scriptables::CommandHelpStrings::VehicleCustomize);
}

void VehicleCustomizeCommand::Execute(IInteractor*) {
    auto* game = GameManager::Instance();
    auto* v = vehicle.Get();
    // Both are needed: the manager opens the customization, and the vehicle is its argument.
    if (!game || !v) return;
    game->CustomizeVehicle(v);
}

} // namespace Project::Vehicles
