#pragma once
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/localization/Locale.h"
#include "engine/ui/Sprite.h"

namespace NorvixGames::VixGUI {

// One language the player can choose: its shown name, its flag or symbol and the service locale.
struct LocaleInfo {
    std::string Name;
    // Set in code or scene data; not part of the stored settings.
    Engine::Ref<Engine::Sprite> Icon;
    Engine::LocaleIdentifier Locale;

    ENGINE_FIELDS(Name, Locale)
};

} // namespace NorvixGames::VixGUI
