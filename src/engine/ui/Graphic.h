#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

class Canvas;
class RectTransform;

// Base of every drawn UI element: a tint colour and whether pointer hits stop at it.
class Graphic : public Behaviour {
public:
    Engine::Color GetColor() const { return color; }
    void SetColor(const Engine::Color& value) { color = value; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    RectTransform* GetRectTransform() const;
    // The nearest enabled canvas on this object or above it.
    Canvas* GetCanvas() const;

private:
    Engine::Color color = Engine::Color::White();
    bool raycastTarget = true;
};

} // namespace Engine
