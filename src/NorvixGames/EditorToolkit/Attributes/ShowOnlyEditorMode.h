#pragma once
#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"

namespace NorvixGames::EditorToolkit::Attributes {

// Show the field only while the editor is not playing.
class ShowOnlyEditorMode : public FieldDrawerAttribute {};

} // namespace NorvixGames::EditorToolkit::Attributes
