#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace Engine {

class SceneObject;

// What a pointer event carries to its handlers.
struct PointerEventData {
    // Screen position in pixels.
    Vector2 Position;
    // 0 primary (a touch, the left mouse button), 1 secondary, 2 middle.
    int Button = 0;
    // 0 the mouse, 1 and up the touches.
    int PointerId = 0;
    // The movement since the last event of this pointer.
    Vector2 Delta;
    // Where the pointer went down.
    Vector2 PressPosition;
    // Wheel or two-finger movement of a scroll event.
    Vector2 ScrollDelta;
    // The object under the pointer, the one that took the press and the one being dragged.
    Ref<SceneObject> PointerEnter;
    Ref<SceneObject> PointerPress;
    Ref<SceneObject> PointerDrag;
    bool Dragging = false;
    // A potential drag handler may clear this to start dragging at the first movement.
    bool UseDragThreshold = true;
};

// A component that reacts to a pointer click on its object: down and up on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

} // namespace Engine
