#pragma once
#include <string>

#include "engine/core/DateTime.h"

namespace NorvixGames::Utilities {

// A time server's reply: whole Unix seconds in decimal, an optional sign, white space around it
// allowed; false (and `into` unchanged) unless the instant exists.
bool TryParseUnixSeconds(const std::string& text, Engine::DateTime& into);

} // namespace NorvixGames::Utilities
