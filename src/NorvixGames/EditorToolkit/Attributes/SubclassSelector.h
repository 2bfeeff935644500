#pragma once
#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"

namespace NorvixGames::EditorToolkit::Attributes {

// Pick the concrete class of a polymorphic field from a list.
class SubclassSelector : public FieldDrawerAttribute {};

} // namespace NorvixGames::EditorToolkit::Attributes
