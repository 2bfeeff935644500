#include "engine/input/KeyNames.h"

#include <array>

namespace Engine {

namespace {

// In KeyCode's order, starting at A.
constexpr std::array<std::string_view, KeyCodeCount - 1> Names = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Escape", "Backspace", "Tab", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Minus", "Equals", "Comma", "Period", "Slash", "Semicolon", "Quote", "LeftBracket", "RightBracket",
    "Backslash", "BackQuote",
};
static_assert(Names.back() == "BackQuote", "key names out of step with KeyCode");

} // namespace

std::string_view KeyNames::Name(KeyCode key) {
    auto index = static_cast<size_t>(key);
    return index == 0 || index >= KeyCodeCount ? std::string_view{} : Names[index - 1];
}

std::optional<KeyCode> KeyNames::Parse(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<KeyCode>(i + 1);
    return std::nullopt;
}

} // namespace Engine
