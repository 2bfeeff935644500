#pragma once
#include <string>

#include "engine/core/Json.h"
#include "engine/localization/LocalizedString.h"

namespace NorvixGames::VixGUI {

// A quality choice: the index of the engine's quality level.
struct QualityLevel {
    std::string Key;
    int Level = 1;
    Engine::LocalizedString DisplayText;

    ENGINE_FIELDS(Key, Level, DisplayText)
};

} // namespace NorvixGames::VixGUI
