/*
 * Scrolls by measuring the content and the view in the view's local space and shifting the content
 * by a difference in that space. Extents supplies both rectangles, and the hidden length, content
 * size minus view size, sets how far an axis can move. Setting a normalized position, scrolling a
 * target into view and gliding all end in MoveContent followed by OnValueChanged, and all skip
 * both when nothing moves.
 */
#include "engine/ui/ScrollRect.h"

#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// Below this the content counts as no larger than the view.
constexpr float MinHiddenLength = 1e-4f;
// Gliding stops below this speed.
constexpr float MinSpeed = 1.f;
} // namespace

RectTransform* ScrollRect::Viewport() const {
    if (auto* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(GetTransform());
}

bool ScrollRect::Extents(Rect& contentRect, Rect& viewRect) const {
    auto* c = content.Get();
    auto* v = Viewport();
    if (!c || !v) return false;
    viewRect = v->GetRect();
    std::array<Vector3, 4> corners;
    c->GetWorldCorners(corners);
    // The box around all four transformed corners is taken, so content that is scaled or rotated
    // against the view still gives an upright rectangle.
    Vector2 min(INFINITY, INFINITY), max(-INFINITY, -INFINITY);
    for (auto& corner : corners) {
        Vector3 p = v->InverseTransformPoint(corner);
        min = Vector2::Min(min, {p.x, p.y});
        max = Vector2::Max(max, {p.x, p.y});
    }
    contentRect = Rect::MinMaxRect(min.x, min.y, max.x, max.y);
    return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
    Rect c, v;
    if (!Extents(c, v)) return 0.f;
    float hidden = c.Size()[axis] - v.Size()[axis];
    // Written as a negated comparison so that a NaN length is refused as well.
    if (!(hidden > MinHiddenLength)) return 0.f;
    // With a view from 0 to 100 and content 300 long starting at -50, the hidden length is 200 and
    // the result is 50 / 200 = 0.25.
    return (v.Min()[axis] - c.Min()[axis]) / hidden;
}

Vector2 ScrollRect::NormalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    Rect c, v;
    if (!Extents(c, v)) return;
    float hidden = c.Size()[axis] - v.Size()[axis];
    if (!(hidden > MinHiddenLength)) return;
    float min = v.Min()[axis] - Mathf::Clamp01(value) * hidden;
    Vector2 delta;
    delta[axis] = min - c.Min()[axis];
    if (delta[axis] == 0.f) return;
    MoveContent(delta);
    OnValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    // The axes are set one after the other, so a change on both raises OnValueChanged twice, first
    // with the new x and the old y.
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::ScrollIntoView(const RectTransform& target) {
    Rect c, v;
    auto* view = Viewport();
    if (!Extents(c, v)) return;
    std::array<Vector3, 4> corners;
    target.GetWorldCorners(corners);
    Vector2 min(INFINITY, INFINITY), max(-INFINITY, -INFINITY);
    for (auto& corner : corners) {
        Vector3 p = view->InverseTransformPoint(corner);
        min = Vector2::Min(min, {p.x, p.y});
        max = Vector2::Max(max, {p.x, p.y});
    }
    Vector2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = c.Size()[axis] - v.Size()[axis];
        if (!(axis == 0 ? horizontal : vertical) || !(hidden > MinHiddenLength)) continue;
        float shift = 0.f;
        // The end edge is fitted first and the start edge may then override it. In a view from 0
        // to 100, a target from 130 to 160 shifts by -60; one from 130 to 280 would shift by -180,
        // but its start would land at -50, so the shift becomes -130.
        if (max[axis] > v.Max()[axis]) shift = v.Max()[axis] - max[axis];
        if (min[axis] + shift < v.Min()[axis]) shift = v.Min()[axis] - min[axis];
        // The content never leaves the view's ends.
        float to = Mathf::Clamp(c.Min()[axis] + shift, v.Min()[axis] - hidden, v.Min()[axis]);
        delta[axis] = to - c.Min()[axis];
    }
    if (delta.x == 0.f && delta.y == 0.f) return;
    velocity = Vector2::Zero();
    MoveContent(delta);
    OnValueChanged.Invoke(NormalizedPosition());
}

// Takes a shift in the view's local space and applies it in world space. The callers must have had
// success from Extents first, since neither pointer is checked here.
void ScrollRect::MoveContent(Vector2 delta) {
    auto* c = content.Get();
    c->SetPosition(c->Position() + Viewport()->TransformVector({delta.x, delta.y, 0.f}));
}

void ScrollRect::LateUpdate() {
    if (velocity.x == 0.f && velocity.y == 0.f) return;
    Rect c, v;
    if (!inertia || !Extents(c, v)) {
        velocity = Vector2::Zero();
        return;
    }
    float dt = Time::UnscaledDeltaTime();
    Vector2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        bool free = axis == 0 ? horizontal : vertical;
        float hidden = c.Size()[axis] - v.Size()[axis];
        if (!free || !(hidden > MinHiddenLength)) {
            velocity[axis] = 0.f;
            continue;
        }
        // The content's min edge stays between the view's min edge and that minus the hidden length.
        float from = c.Min()[axis];
        float to = Mathf::Clamp(from + velocity[axis] * dt, v.Min()[axis] - hidden, v.Min()[axis]);
        delta[axis] = to - from;
        // Raising the rate to the elapsed time makes the slowdown independent of the frame rate:
        // at 0.135, two steps of half a second each keep about 0.367, together 0.135.
        velocity[axis] *= std::pow(decelerationRate, dt);
        if (to == v.Min()[axis] - hidden || to == v.Min()[axis] || std::abs(velocity[axis]) < MinSpeed)
            velocity[axis] = 0.f;
    }
    if (delta.x == 0.f && delta.y == 0.f) return;
    MoveContent(delta);
    OnValueChanged.Invoke(NormalizedPosition());
}

} // namespace Engine
