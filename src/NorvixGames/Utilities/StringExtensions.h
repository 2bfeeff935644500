#pragma once
#include <string>
#include <string_view>

namespace NorvixGames::Utilities {

class StringExtensions {
public:
    // Splits "name[index]" at its last "[": `arrayName` is the text before it and the rest, with
    // its leading and trailing brackets removed, is parsed as a decimal int into `itemIndex`.
    // Without a "[": the whole text, -1 and false. An index that does not parse: 0 and false.
    static bool TryParseArrayString(std::string_view arrayString, std::string& arrayName, int& itemIndex);
};

} // namespace NorvixGames::Utilities
