#pragma once
#include <string>

#include "engine/core/Json.h"
#include "engine/localization/LocalizedString.h"

namespace NorvixGames::VixGUI {

// A frame-rate choice: the frames per second it limits to.
struct FrameRate {
    std::string Key;
    int Limit = 30;
    Engine::LocalizedString DisplayText;

    ENGINE_FIELDS(Key, Limit, DisplayText)
};

} // namespace NorvixGames::VixGUI
