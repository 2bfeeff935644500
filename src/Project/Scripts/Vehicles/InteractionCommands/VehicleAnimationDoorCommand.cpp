/*
 * Toggles an animated door. The title and the action both branch on IsClosed() at the time of the
 * call, so the prompt names what a press would do.
 */
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleAnimationDoorCommand.h"

#include "Project/Scripts/Vehicles/InteractionCommands/VehicleCommandInput.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleAnimationDoor.h"

namespace Project::Vehicles {

void VehicleAnimationDoorCommand::Initialize(NorvixGames::Vehicle::VehicleAnimationDoor* door) { vehicleDoor = door; }

const Engine::LocalizedString& VehicleAnimationDoorCommand::CommandName() const {
    // The null test comes first, so a missing door gets the open title and IsClosed() is not
    // called on it.
    return !vehicleDoor || vehicleDoor->IsClosed() ? openTitle : closeTitle;
}

const Engine::LocalizedString& VehicleAnimationDoorCommand::CommandHelpString() const {
    return VehicleCommandInput::HelpString(&Scriptables::CommandHelpStrings::VehicleDoor);
}

bool VehicleAnimationDoorCommand::GetInputValue() { return VehicleCommandInput::Pressed(CommandInputName()); }

void VehicleAnimationDoorCommand::Execute(IInteractor*) {
    if (!vehicleDoor) return;
    if (vehicleDoor->IsClosed()) vehicleDoor->Open();
    else vehicleDoor->Close();
}

} // namespace Project::Vehicles
