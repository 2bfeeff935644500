#pragma once
#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"

namespace NorvixGames::EditorToolkit::Attributes {

// The integer field is a mask of navigation-mesh areas.
class NavMeshAreaMask : public FieldDrawerAttribute {};

} // namespace NorvixGames::EditorToolkit::Attributes
