#include "Project/Scripts/Vehicles/InteractionCommands/VehicleAnimationDoorCommand.h"

#include "Project/Common/Scripts/Scriptables/GameSettings.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleAnimationDoor.h"
#include "engine/input/TouchInput.h"

namespace Project::Vehicles {

void VehicleAnimationDoorCommand::Initialize(NorvixGames::Vehicle::VehicleAnimationDoor* door) { vehicleDoor = door; }

const Engine::LocalizedString& VehicleAnimationDoorCommand::CommandName() const {
    return !vehicleDoor || vehicleDoor->IsClosed() ? openTitle : closeTitle;
}

const Engine::LocalizedString& VehicleAnimationDoorCommand::CommandHelpString() const {
    static const Engine::LocalizedString none;
    auto* settings = Scriptables::GameSettings::Instance();
    return settings ? settings->CommandHelpStrings.VehicleDoor : none;
}

bool VehicleAnimationDoorCommand::GetInputValue() {
    return Engine::TouchInput::GetButtonDown(Constants::InputName(CommandInputName()));
}

void VehicleAnimationDoorCommand::Execute(IInteractor*) {
    if (!vehicleDoor) return;
    if (vehicleDoor->IsClosed()) vehicleDoor->Open();
    else vehicleDoor->Close();
}

} // namespace Project::Vehicles
