#include "Project/Scripts/Vehicles/InteractionCommands/VehicleCustomizeCommand.h"

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleCommandInput.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"

namespace Project::Vehicles {

void VehicleCustomizeCommand::Initialize(PlayerVehicleController* playerVehicle) { vehicle = playerVehicle; }

const Engine::LocalizedString& VehicleCustomizeCommand::CommandHelpString() const {
    return VehicleCommandInput::HelpString(&Scriptables::CommandHelpStrings::VehicleCustomize);
}

bool VehicleCustomizeCommand::GetInputValue() { return VehicleCommandInput::Pressed(CommandInputName()); }

bool VehicleCustomizeCommand::CanExecute(IInteractor*) { return vehicle && !vehicle->HasDriver(); }

void VehicleCustomizeCommand::Execute(IInteractor*) {
    auto* game = GameManager::Instance();
    auto* v = vehicle.Get();
    if (!game || !v) return;
    game->CustomizeVehicle(v);
}

} // namespace Project::Vehicles
