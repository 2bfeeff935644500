#pragma once
#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"

namespace NorvixGames::EditorToolkit::Attributes {

// Edit the referenced object inline.
class InlineEditor : public FieldDrawerAttribute {};

} // namespace NorvixGames::EditorToolkit::Attributes
