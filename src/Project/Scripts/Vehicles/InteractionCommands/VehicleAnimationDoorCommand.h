#pragma once
#include "Project/Scripts/Interaction/IInteractionCommand.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedString.h"
#include "engine/ui/Sprite.h"

namespace NorvixGames::Vehicle {
class VehicleAnimationDoor;
}

namespace Project::Vehicles {

// Opens a closed animated door and closes an open one, on the door toggle button.
class VehicleAnimationDoorCommand : public IInteractionCommand {
public:
    // Scene data.
    Engine::Ref<Engine::Sprite> commandInputIcon;
    Engine::LocalizedString openTitle;
    Engine::LocalizedString closeTitle;
    // Set by the door when it is created.
    Engine::Ref<NorvixGames::Vehicle::VehicleAnimationDoor> vehicleDoor;

    void Initialize(NorvixGames::Vehicle::VehicleAnimationDoor* door);

    // The open title while the door is closed (or gone), else the close title.
    const Engine::LocalizedString& CommandName() const override;
    // Empty when the game settings are missing.
    const Engine::LocalizedString& CommandHelpString() const override;
    Constants::Input CommandInputName() const override { return Constants::Input::VehicleDoorToggle; }
    Engine::Sprite* CommandInputIcon() const override { return commandInputIcon.Get(); }
    // The door toggle button went down this frame.
    bool GetInputValue() override;
    bool CanExecute(IInteractor*) override { return true; }
    // Nothing without a door.
    void Execute(IInteractor* interactor) override;
};

} // namespace Project::Vehicles
