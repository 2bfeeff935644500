#pragma once
#include <optional>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace Engine {

// The written names of the keys ("A", "Alpha1", "Space", "LeftArrow", "F12"), as in binding
// tables and input scripts.
class KeyNames {
public:
    // Empty for None and Count.
    static std::string_view Name(KeyCode key);
    // Exact, case-sensitive match; nothing for an unknown name.
    static std::optional<KeyCode> Parse(std::string_view name);
};

} // namespace Engine
