#pragma once
#include "Project/Scripts/Interaction/IInteractionCommand.h"
#include "Project/Scripts/Vehicles/DriveSystem/IDrivableVehicle.h"
#include "Project/Scripts/Vehicles/DriveSystem/InterfaceRef.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDoor.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedString.h"
#include "engine/ui/Sprite.h"

namespace Project::Vehicles {

// Lets the driver out through an open door.
class VehicleGetOffCommand : public IInteractionCommand {
public:
    // Scene data.
    Engine::Ref<Engine::Sprite> commandInputIcon;
    Engine::LocalizedString commandName;
    // Bound by the interactable at its creation.
    NorvixGames::Vehicle::DriveSystem::InterfaceRef<NorvixGames::Vehicle::DriveSystem::IDrivableVehicle> drivableVehicle;
    Engine::Ref<NorvixGames::Vehicle::VehicleDoor> door;

    // The door, and the drivable vehicle among its parents.
    void Initialize(NorvixGames::Vehicle::VehicleDoor* vehicleDoor);

    const Engine::LocalizedString& CommandName() const override { return commandName; }
    const Engine::LocalizedString& CommandHelpString() const override;
    Constants::Input CommandInputName() const override { return Constants::Input::VehicleGetOff; }
    Engine::Sprite* CommandInputIcon() const override { return commandInputIcon.Get(); }
    bool GetInputValue() override;
    // The player drives this vehicle, the door is open or opening, and the player may get off.
    bool CanExecute(IInteractor* actor) override;
    void Execute(IInteractor* actor) override;
};

} // namespace Project::Vehicles
