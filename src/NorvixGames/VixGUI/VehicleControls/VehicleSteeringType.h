#pragma once
#include <string>

#include "engine/core/Json.h"
#include "engine/localization/LocalizedString.h"

namespace NorvixGames::VixGUI {

// A steering type the player can choose for the on-screen driving controls.
struct VehicleSteeringType {
    std::string Key;
    Engine::LocalizedString DisplayText;

    ENGINE_FIELDS(Key, DisplayText)
};

} // namespace NorvixGames::VixGUI
