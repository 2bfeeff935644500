/*
 * Checks the splitting of text such as "wheels[2]" into a name and an index, using a table of
 * well-formed, malformed and out-of-range inputs.
 */
#include <gtest/gtest.h>

#include <string>

#include "NorvixGames/Utilities/StringExtensions.h"

using NorvixGames::Utilities::StringExtensions;

namespace {

TEST(StringExtensionsTest, TryParseArrayString) {
    struct Case {
        const char* text;
        bool parsed;
        const char* name;
        int index;
    };
    // The split is at the last opening bracket, so "a[b][3]" gives "a[b]" and 3. A failure without
    // any bracket sets the index to -1, while a bracket with an unusable number sets it to 0. A
    // missing closing bracket is accepted.
    const Case cases[] = {
        {"wheels[2]", true, "wheels", 2},
        {"wheels", false, "wheels", -1},
        {"a[b][3]", true, "a[b]", 3},
        {"wheels[x]", false, "wheels", 0},
        {"wheels[]", false, "wheels", 0},
        {"wheels[-1]", true, "wheels", -1},
        {"wheels[+4]", true, "wheels", 4},
        {"wheels[ 5 ]", true, "wheels", 5},
        {"wheels[[7]]", true, "wheels[", 7},
        {"wheels[3", true, "wheels", 3},
        {"wheels[99999999999]", false, "wheels", 0},
        {"wheels[+-1]", false, "wheels", 0},
        {"[0]", true, "", 0},
        {"", false, "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Neither starting value appears in the table, so both outputs are shown to be written
        // even when parsing fails.
        std::string name = "unchanged";
        int index = 42;
        EXPECT_EQ(StringExtensions::TryParseArrayString(c.text, name, index), c.parsed);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(index, c.index);
    }
}

} // namespace
