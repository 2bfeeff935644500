/*
 * Toggles the bound wiper module on a press, and picks its title from the module's running state
 * each time it is asked.
 */
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleWiperCommand.h"

#include "Project/Scripts/Vehicles/InteractionCommands/VehicleCommandInput.h"

namespace Project::Vehicles {

const Engine::LocalizedString& VehicleWiperCommand::CommandName() const {
    // Without a module the start title is shown, and Execute then does nothing.
    return wiperModule && wiperModule->IsRunning() ? stopTitle : startTitle;
}

const Engine::LocalizedString& VehicleWiperCommand::CommandHelpString() const {
    return VehicleCommandInput::HelpString(&Scriptables::CommandHelpStrings::VehicleWiper);
}

bool VehicleWiperCommand::GetInputValue() { return VehicleCommandInput::Pressed(CommandInputName()); }

void VehicleWiperCommand::Execute(IInteractor*) {
    if (auto* module = wiperModule.Get()) module->SetIsRunning(!module->IsRunning());
}

} // namespace Project::Vehicles
