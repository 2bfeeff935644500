/*
 * A mark without data that one field may carry repeatedly.
 */
#pragma once
#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"

namespace NorvixGames::EditorToolkit::Attributes {

// Indent the field.
class Indent : public FieldDrawerAttribute {
public:
    // Hides the base's false, which FieldMarks::Add checks.
    static constexpr bool AllowMultiple = true;
};

} // namespace NorvixGames::EditorToolkit::Attributes
