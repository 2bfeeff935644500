#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/UIDrawCommands.h"

namespace Engine {

class Canvas;
class RectTransform;

// Where an element is drawn: its rectangle's mapping to screen pixels, the opacity of the canvas
// groups above it, and the sink that receives its commands.
struct UIDrawContext {
    Affine2D toScreen;
    float alpha = 1.f;
    IUIDrawSink& sink;
};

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

    // Emits the element's draw commands; a rectangle of no area emits nothing.
    virtual void PopulateCommands(const UIDrawContext& context);

protected:
    // The tint with the groups' opacity.
    Engine::Color DrawColor(const UIDrawContext& context) const;
    // A quad command of the element's rectangle, or nothing when the rectangle has no area.
    bool StartQuad(const UIDrawContext& context, UIDrawCommand& command) const;

private:
    Engine::Color color = Engine::Color::White();
    bool raycastTarget = true;
};

} // namespace Engine
