#pragma once
#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"

namespace NorvixGames::EditorToolkit::Attributes {

// Show the field only while playing.
class ShowOnlyPlayMode : public FieldDrawerAttribute {};

} // namespace NorvixGames::EditorToolkit::Attributes
