#pragma once
#include "Project/Scripts/Interaction/IInteractionCommand.h"
#include "Project/Scripts/Vehicles/DriveSystem/IDrivableVehicle.h"
#include "Project/Scripts/Vehicles/DriveSystem/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedString.h"
#include "engine/ui/Sprite.h"

namespace Project::Vehicles {

// Seats the player as the vehicle's driver.
class VehicleGetOnCommand : public IInteractionCommand {
public:
    // Scene data.
    Engine::Ref<Engine::Sprite> commandInputIcon;
    Engine::LocalizedString commandName;
    // Bound by the interactable at its creation.
    NorvixGames::Vehicle::DriveSystem::InterfaceRef<NorvixGames::Vehicle::DriveSystem::IDrivableVehicle> drivableVehicle;

    void Initialize(NorvixGames::Vehicle::DriveSystem::IDrivableVehicle* vehicle) { drivableVehicle = vehicle; }

    const Engine::LocalizedString& CommandName() const override { return commandName; }
    const Engine::LocalizedString& CommandHelpString() const override;
    Constants::Input CommandInputName() const override { return Constants::Input::VehicleGetOn; }
    Engine::Sprite* CommandInputIcon() const override { return commandInputIcon.Get(); }
    bool GetInputValue() override;
    // The player, not busy getting on or off, and in no vehicle.
    bool CanExecute(IInteractor* actor) override;
    // A refusal by the vehicle is ignored.
    void Execute(IInteractor* actor) override;
};

} // namespace Project::Vehicles
