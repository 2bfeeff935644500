#pragma once
#include "Project/Scripts/Interaction/IInteractionCommand.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleWiperModule.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedString.h"
#include "engine/ui/Sprite.h"

namespace Project::Vehicles {

// Switches the wipers on or off.
class VehicleWiperCommand : public IInteractionCommand {
public:
    // Scene data.
    Engine::Ref<Engine::Sprite> commandInputIcon;
    Engine::LocalizedString startTitle;
    Engine::LocalizedString stopTitle;
    // Bound by the interactable at its creation.
    Engine::Ref<NorvixGames::Vehicle::VehicleWiperModule> wiperModule;

    void Initialize(NorvixGames::Vehicle::VehicleWiperModule* module) { wiperModule = module; }

    // The stop title while the wipers run, else the start title.
    const Engine::LocalizedString& CommandName() const override;
    const Engine::LocalizedString& CommandHelpString() const override;
    Constants::Input CommandInputName() const override { return Constants::Input::VehicleWiper; }
    Engine::Sprite* CommandInputIcon() const override { return commandInputIcon.Get(); }
    bool GetInputValue() override;
    bool CanExecute(IInteractor*) override { return true; }
    void Execute(IInteractor* actor) override;
};

} // namespace Project::Vehicles
