#pragma once

namespace NorvixGames::EditorToolkit::Attributes {

// Base of the marks that tell the editor's field drawers how to show a field. The running game
// never reads them. A mark that may be put on a field only once says AllowMultiple = false.
class FieldDrawerAttribute {
public:
    virtual ~FieldDrawerAttribute() = default;
    static constexpr bool AllowMultiple = false;
};

} // namespace NorvixGames::EditorToolkit::Attributes
