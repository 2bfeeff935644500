#pragma once
#include "Project/Scripts/Interaction/IInteractionCommand.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedString.h"
#include "engine/ui/Sprite.h"

namespace Project {
class PlayerVehicleController;
}

namespace Project::Vehicles {

// Opens the vehicle catalogue through the scene's game manager, while nobody drives it.
class VehicleChangeCommand : public IInteractionCommand {
public:
    // Scene data.
    Engine::Ref<Engine::Sprite> commandInputIcon;
    Engine::LocalizedString commandName;
    Engine::Ref<PlayerVehicleController> vehicle;

    void Initialize(PlayerVehicleController* playerVehicle);

    const Engine::LocalizedString& CommandName() const override { return commandName; }
    const Engine::LocalizedString& CommandHelpString() const override;
    Constants::Input CommandInputName() const override { return Constants::Input::VehicleChange; }
    Engine::Sprite* CommandInputIcon() const override { return commandInputIcon.Get(); }
    bool GetInputValue() override;
    // The vehicle is there and has no driver.
    bool CanExecute(IInteractor* actor) override;
    void Execute(IInteractor* actor) override;
};

} // namespace Project::Vehicles
