#pragma once
#include "Project/Scripts/Interaction/IInteractionCommand.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDoor.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedString.h"
#include "engine/ui/Sprite.h"

namespace Project::Vehicles {

// Opens a closed door and closes it in any other state.
class VehicleDoorCommand : public IInteractionCommand {
public:
    // Scene data.
    Engine::Ref<Engine::Sprite> commandInputIcon;
    Engine::LocalizedString openTitle;
    Engine::LocalizedString closeTitle;
    // Bound by the interactable at its creation.
    Engine::Ref<NorvixGames::Vehicle::VehicleDoor> vehicleDoor;

    void Initialize(NorvixGames::Vehicle::VehicleDoor* door) { vehicleDoor = door; }

    // The open title while the door is closed (or gone), else the close title.
    const Engine::LocalizedString& CommandName() const override;
    const Engine::LocalizedString& CommandHelpString() const override;
    Constants::Input CommandInputName() const override { return Constants::Input::VehicleDoorToggle; }
    Engine::Sprite* CommandInputIcon() const override { return commandInputIcon.Get(); }
    bool GetInputValue() override;
    bool CanExecute(IInteractor*) override { return true; }
    void Execute(IInteractor* actor) override;
};

} // namespace Project::Vehicles
