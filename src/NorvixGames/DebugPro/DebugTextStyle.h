/*
 * Styles for log pieces; Normal adds no tags, BoldItalic nests both.
 */
#pragma once

namespace NorvixGames::DebugPro {

enum class DebugTextStyle {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    BoldItalic = 3,
};

} // namespace NorvixGames::DebugPro
