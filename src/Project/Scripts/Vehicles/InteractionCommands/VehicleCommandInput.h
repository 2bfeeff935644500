#pragma once
#include "Project/Common/Scripts/Scriptables/GameSettings.h"
#include "Project/Scripts/Utils/Constants.h"

namespace Project {
class IInteractor;
class PlayerController;
} // namespace Project

namespace Project::Vehicles {

// What the vehicle commands share: their input reads, the help texts of the game settings and
// the test for the player as actor.
class VehicleCommandInput {
public:
    // The command's button went down this frame.
    static bool Pressed(Constants::Input input);
    // The command's button is down now.
    static bool Held(Constants::Input input);
    // The field of the settings' command help texts; empty while the settings are missing.
    static const Engine::LocalizedString& HelpString(Engine::LocalizedString Scriptables::CommandHelpStrings::*field);
    // The actor as the player, or none.
    static PlayerController* AsPlayer(IInteractor* actor);
};

} // namespace Project::Vehicles
