#pragma once
#include "engine/ui/IPointerClickHandler.h"

namespace Engine {

class SceneObject;

// Delivers pointer events to the handlers on an object, as a pointer over it would.
class PointerEvents {
public:
    // The click reaches every click handler on the object that is a live component of an object
    // active in the hierarchy (and, for a behaviour, enabled), while the canvas groups above let
    // pointer hits through. Returns whether any handler got it.
    static bool Click(SceneObject* target, const PointerEventData& eventData = {});
};

} // namespace Engine
