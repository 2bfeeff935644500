/*
 * Stateless helpers that turn an input constant into a button read, a settings field into a help
 * text and an actor into the player.
 */
#include "Project/Scripts/Vehicles/InteractionCommands/VehicleCommandInput.h"

#include "Project/Scripts/Player/PlayerController.h"
#include "engine/input/TouchInput.h"

namespace Project::Vehicles {

bool VehicleCommandInput::Pressed(Constants::Input input) {
    return Engine::TouchInput::GetButtonDown(Constants::InputName(input));
}

bool VehicleCommandInput::Held(Constants::Input input) {
    return Engine::TouchInput::GetButton(Constants::InputName(input));
}

const Engine::LocalizedString& VehicleCommandInput::HelpString(
    Engine::LocalizedString Scriptables::CommandHelpStrings::*field) {
    // The result is a reference, so the fallback has to outlive the call; hence static.
    static const Engine::LocalizedString none;
    auto* settings = Scriptables::GameSettings::Instance();
    return settings ? settings->CommandHelpStrings.*field : none;
}

// A null actor gives none too, as does an actor of another type.
PlayerController* VehicleCommandInput::AsPlayer(IInteractor* actor) { return dynamic_cast<PlayerController*>(actor); }

} // namespace Project::Vehicles
