#pragma once
#include "engine/core/Component.h"

namespace Engine {

// The navigation area of the static colliders on this object and its children (down to the next
// object with an area of its own). Colliders without one bake as area 0, "Walkable".
class NavMeshArea : public Component {
public:
    int Area() const { return area; }
    // Areas are 0..31; out-of-range values are refused with a warning.
    void SetArea(int value);

private:
    int area = 0;
};

} // namespace Engine
