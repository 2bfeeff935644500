#pragma once
#include <string>

#include "engine/core/Json.h"
#include "engine/localization/LocalizedString.h"

namespace NorvixGames::VixGUI {

// A pedal type the player can choose for the on-screen driving controls.
struct VehiclePedalType {
    std::string Key;
    Engine::LocalizedString DisplayText;

    ENGINE_FIELDS(Key, DisplayText)
};

} // namespace NorvixGames::VixGUI
