/*
 * Moves a door window by changing its position value a little on each Execute. The step is speed
 * times the frame time, so travel depends on elapsed time rather than frame rate.
 */
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleDoorWindowInteractionCommand.h"

#include "Project/Scripts/Vehicles/InteractionCommands/VehicleCommandInput.h"
#include "engine/core/Time.h"

namespace Project::Vehicles {

bool VehicleDoorWindowInteractionCommand::GetInputValue() { return VehicleCommandInput::Held(CommandInputName()); }

bool VehicleDoorWindowInteractionCommand::CanExecute(IInteractor* actor) {
    return VehicleCommandInput::AsPlayer(actor) != nullptr;
}

const Engine::LocalizedString& VehicleDoorWindowOpenCommand::CommandHelpString() const {
    return VehicleCommandInput::HelpString(&Scriptables::CommandHelpStrings::VehicleWindowOpen);
}

void VehicleDoorWindowOpenCommand::Execute(IInteractor*) {
    // At speed 1 and a frame of 0.02 s the value drops by 0.02. No limit is applied here, and a
    // window that is gone is skipped.
    if (auto* w = window.Get()) w->SetPositionValue(w->PositionValue() - speed * Engine::Time::DeltaTime());
}

const Engine::LocalizedString& VehicleDoorWindowCloseCommand::CommandHelpString() const {
    return VehicleCommandInput::HelpString(&Scriptables::CommandHelpStrings::VehicleWindowClose);
}

void VehicleDoorWindowCloseCommand::Execute(IInteractor*) {
    if (auto* w = window.Get()) w->SetPositionValue(w->PositionValue() + speed * Engine::Time::DeltaTime());
}

} // namespace Project::Vehicles
