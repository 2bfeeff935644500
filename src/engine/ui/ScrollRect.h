#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

class RectTransform;

// A scroll view: moves its content rectangle inside the viewport rectangle (its own rectangle when
// no viewport is set). The normalized position is 0 when the content's left (bottom) edge meets
// the view's and 1 when its right (top) edge does; on an axis where the content is no larger than
// the view it reads 0 and setting it moves nothing.
class ScrollRect : public Behaviour {
public:
    // Raised with the normalized position when the content moves.
    NoticeList<Vector2> OnValueChanged;

    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* value) { content = value; }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* value) { viewport = value; }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    // Whether the content keeps gliding after a drag; each second keeps this fraction of the speed.
    bool Inertia() const { return inertia; }
    void SetInertia(bool value) { inertia = value; }
    float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float value) { decelerationRate = value; }

    // Set values are clamped to 0..1: the content never leaves the view's ends.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // Moves the content the least along the free axes that shows the rectangle (one under the
    // content) in the view; its start edge first when it is larger than the view.
    void ScrollIntoView(const RectTransform& target);

    // Content speed in view units per second.
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    void StopMovement() { velocity = Vector2::Zero(); }

    // Glides the content while it has a velocity; it stops at the content's ends.
    void LateUpdate() override;

private:
    // Content and view rectangles in the view's local space; false without content or view.
    bool Extents(Rect& contentRect, Rect& viewRect) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    void MoveContent(Vector2 delta);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Vector2 velocity;
};

} // namespace Engine
