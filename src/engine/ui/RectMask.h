#pragma once
#include "engine/core/Component.h"

namespace Engine {

// Cuts everything drawn below its object to its rectangle (scroll views, lists filled at run time).
// Nested masks cut to their common part. A disabled mask cuts nothing.
class RectMask : public Behaviour {};

} // namespace Engine
