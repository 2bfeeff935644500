#pragma once

namespace NorvixGames::EditorToolkit::Attributes {

// Where an inspector button sits relative to its field.
enum class InspectorButtonPosition {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
};

} // namespace NorvixGames::EditorToolkit::Attributes
