#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace Engine {

// The table that maps the front end's keys, controller and mouse to named actions. Written as
// JSON by action name:
//   {"keys":  {"Jump": ["Space"], "Horizontal": ["A/D", "LeftArrow/RightArrow"]},
//    "pad":   {"Jump": ["A"], "Horizontal": ["LeftX"], "Vertical": ["-LeftY"]},
//    "mouse": {"X": "LookHorizontal", "Y": "LookVertical"}}
// A key entry "N/P" binds an axis (N gives -1, P gives +1), a single key a button. Pad entries
// name a controller button or axis; a leading '-' inverts an axis.
class InputBindings {
public:
    struct KeyBinding {
        std::string action;
        KeyCode key = KeyCode::None;      // a button's key, or an axis's positive key
        KeyCode negative = KeyCode::None; // set for an axis
        bool IsAxis() const { return negative != KeyCode::None; }
    };
    struct PadBinding {
        std::string action;
        std::string control;
        bool inverted = false;
    };

    static const std::vector<std::string_view>& PadButtons();
    static const std::vector<std::string_view>& PadAxes();

    std::vector<KeyBinding> keys;
    std::vector<PadBinding> pad;
    std::string mouseX;
    std::string mouseY;

    // Replaces this table with `json`. An unknown action, key or control logs one error and only
    // that entry is skipped; text that is no JSON object logs one error and leaves the table
    // unchanged (false).
    bool Read(std::string_view json, const std::vector<std::string_view>& knownActions);
    // Makes the key entries the engine's input bindings (replacing the ones there were).
    void Apply() const;

    // The keys bound to an action, written as in the table, in table order.
    std::vector<std::string> KeysOf(std::string_view action) const;
};

} // namespace Engine
