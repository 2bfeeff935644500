#pragma once

namespace NorvixGames::EditorToolkit::Attributes {

// The editor modes in which a ReadOnly field refuses edits.
enum class ReadOnlyType {
    All = 0,
    PlayMode = 1,
    EditorMode = 2,
};

} // namespace NorvixGames::EditorToolkit::Attributes
