#pragma once
#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"
#include "NorvixGames/EditorToolkit/Attributes/ReadOnlyType.h"

namespace NorvixGames::EditorToolkit::Attributes {

// Show the field without allowing edits, in the modes that Type names.
class ReadOnly : public FieldDrawerAttribute {
public:
    ReadOnly() = default;
    explicit ReadOnly(ReadOnlyType type) : type(type) {}
    ReadOnlyType Type() const { return type; }

private:
    ReadOnlyType type = ReadOnlyType::All;
};

} // namespace NorvixGames::EditorToolkit::Attributes
