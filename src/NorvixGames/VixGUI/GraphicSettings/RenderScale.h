#pragma once
#include <string>

#include "engine/core/Json.h"
#include "engine/localization/LocalizedString.h"

namespace NorvixGames::VixGUI {

// A render-scale choice: the render resolution factor (0 to 2).
struct RenderScale {
    std::string Key;
    float Value = 1.f;
    Engine::LocalizedString DisplayText;

    ENGINE_FIELDS(Key, Value, DisplayText)
};

} // namespace NorvixGames::VixGUI
