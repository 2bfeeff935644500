#pragma once
#include "Project/Scripts/Interaction/IInteractionCommand.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedString.h"
#include "engine/ui/Sprite.h"

namespace Project {
class PlayerVehicleController;
}

namespace Project::Vehicles {

// A command that opens a garage screen for a parked vehicle through the scene's game manager:
// what the change and customize commands share.
class VehicleGarageCommand : public IInteractionCommand {
public:
    // Scene data.
    Engine::Ref<Engine::Sprite> commandInputIcon;
    Engine::LocalizedString commandName;
    Engine::Ref<PlayerVehicleController> vehicle;

    void Initialize(PlayerVehicleController* playerVehicle);

    const Engine::LocalizedString& CommandName() const override { return commandName; }
    Engine::Sprite* CommandInputIcon() const override { return commandInputIcon.Get(); }
    bool GetInputValue() override;
    // The vehicle is there and has no driver.
    bool CanExecute(IInteractor* actor) override;
};

} // namespace Project::Vehicles
