#pragma once
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleGarageCommand.h"

namespace Project::Vehicles {

// Opens the customization of the vehicle through the scene's game manager, while nobody drives it.
class VehicleCustomizeCommand : public VehicleGarageCommand {
public:
    const Engine::LocalizedString& CommandHelpString() const override;
    Constants::Input CommandInputName() const override { return Constants::Input::VehicleCustomize; }
    void Execute(IInteractor* actor) override;
};

} // namespace Project::Vehicles
