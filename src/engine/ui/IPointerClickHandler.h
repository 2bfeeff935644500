#pragma once
#include "engine/math/Vector2.h"

namespace Engine {

// What a pointer event carries to its handlers.
struct PointerEventData {
    // Screen position in pixels.
    Vector2 Position;
    // 0 primary (a touch, the left mouse button), 1 secondary, 2 middle.
    int Button = 0;
};

// A component that reacts to a pointer click on its object (see PointerEvents::Click).
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

} // namespace Engine
