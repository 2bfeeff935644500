#pragma once
#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"

namespace NorvixGames::EditorToolkit::Attributes {

// The text field holds a scene-object tag.
class TagField : public FieldDrawerAttribute {};

} // namespace NorvixGames::EditorToolkit::Attributes
