#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/input/InputBindings.h"

namespace Content {

// The names the front end and input scripts may drive: the game's input actions, the back key
// "Pause", the first-person look axes, the menus' navigation, submit and cancel actions, and the
// large map's switch, pan and zoom.
class InputActions {
public:
    static const std::vector<std::string_view>& Names();
    // content/Input/Bindings.json.
    static std::filesystem::path BindingsFile();
    // The player's own "Bindings.json" in the data directory when there is one, it reads and it
    // binds at least one action, else the built-in table; a table that is not taken logs why.
    static Engine::InputBindings LoadBindings();
};

} // namespace Content
