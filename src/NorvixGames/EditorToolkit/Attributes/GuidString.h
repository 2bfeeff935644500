#pragma once
#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"

namespace NorvixGames::EditorToolkit::Attributes {

// The text field holds a GUID identifier.
class GuidString : public FieldDrawerAttribute {};

} // namespace NorvixGames::EditorToolkit::Attributes
