/*
 * Splits an indexed name in two steps: the last bracket separates name from index, then a strict
 * parser accepts or refuses the index text.
 */
#include "NorvixGames/Utilities/StringExtensions.h"

#include <charconv>

namespace NorvixGames::Utilities {

namespace {
std::string_view Trim(std::string_view text, std::string_view characters) {
    size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

// Decimal digits with an optional sign and surrounding white space.
bool ParseInt(std::string_view text, int& value) {
    text = Trim(text, " \t\r\n\v\f");
    if (!text.empty() && text.front() == '+') {
        // from_chars takes a minus but no plus, so the plus is dropped here. What follows must not
        // be a minus, or "+-5" would pass as -5.
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') return false;
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "3x" stops at the x and fails, as does a value too
    // large for int.
    return error == std::errc() && end == text.data() + text.size();
}
} // namespace

bool StringExtensions::TryParseArrayString(std::string_view arrayString, std::string& arrayName, int& itemIndex) {
    size_t open = arrayString.rfind('[');
    if (open == std::string_view::npos) {
        arrayName = std::string(arrayString);
        itemIndex = -1;
        return false;
    }
    arrayName = std::string(arrayString.substr(0, open));
    int value = 0;
    // "grid[1][2]" gives the name "grid[1]" and the index 2.
    if (!ParseInt(Trim(arrayString.substr(open), "[]"), value)) {
        itemIndex = 0;
        return false;
    }
    itemIndex = value;
    return true;
}

} // namespace NorvixGames::Utilities
