#pragma once
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleGarageCommand.h"

namespace Project::Vehicles {

// Opens the vehicle catalogue through the scene's game manager, while nobody drives it.
class VehicleChangeCommand : public VehicleGarageCommand {
public:
    const Engine::LocalizedString& CommandHelpString() const override;
    Constants::Input CommandInputName() const override { return Constants::Input::VehicleChange; }
    void Execute(IInteractor* actor) override;
};

} // namespace Project::Vehicles
