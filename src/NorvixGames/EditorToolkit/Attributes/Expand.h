#pragma once
#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"

namespace NorvixGames::EditorToolkit::Attributes {

// Show the field unfolded.
class Expand : public FieldDrawerAttribute {};

} // namespace NorvixGames::EditorToolkit::Attributes
