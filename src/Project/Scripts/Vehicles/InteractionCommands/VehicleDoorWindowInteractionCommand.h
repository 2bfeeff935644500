#pragma once
#include "Project/Scripts/Interaction/IInteractionCommand.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDoorWindow.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedString.h"
#include "engine/ui/Sprite.h"

namespace Project::Vehicles {

// Moves a door window while its button is held; the player only.
class VehicleDoorWindowInteractionCommand : public IInteractionCommand {
public:
    // Scene data.
    Engine::Ref<Engine::Sprite> commandInputIcon;
    // Window travel per second.
    float speed = 1.f;
    Engine::LocalizedString commandName;
    // Bound by the interactable at its creation.
    Engine::Ref<NorvixGames::Vehicle::VehicleDoorWindow> window;

    void Initialize(NorvixGames::Vehicle::VehicleDoorWindow* doorWindow) { window = doorWindow; }

    const Engine::LocalizedString& CommandName() const override { return commandName; }
    Engine::Sprite* CommandInputIcon() const override { return commandInputIcon.Get(); }
    bool GetInputValue() override;
    bool CanExecute(IInteractor* actor) override;
};

// Lowers the window.
class VehicleDoorWindowOpenCommand : public VehicleDoorWindowInteractionCommand {
public:
    Constants::Input CommandInputName() const override { return Constants::Input::VehicleDoorWindowDown; }
    const Engine::LocalizedString& CommandHelpString() const override;
    void Execute(IInteractor* actor) override;
};

// Raises the window.
class VehicleDoorWindowCloseCommand : public VehicleDoorWindowInteractionCommand {
public:
    Constants::Input CommandInputName() const override { return Constants::Input::VehicleDoorWindowUp; }
    const Engine::LocalizedString& CommandHelpString() const override;
    void Execute(IInteractor* actor) override;
};

} // namespace Project::Vehicles
