#pragma once
#include <array>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// A transform that places a rectangle inside its parent's rectangle. The anchors are fractions of
// the parent rectangle; the pivot is the fraction of this rectangle that sits at the local position.
// The anchored position is the pivot's offset from the anchor point (the anchors lerped by the
// pivot). Changing anchors, pivot or size keeps the anchored positions of this rectangle and of its
// children, so layouts follow their parents. Without a parent rectangle the parent counts as empty.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    // The size minus the part spanned by the anchors.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // The anchored position with the local z.
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);

    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in local space (the pivot at the origin).
    Rect GetRect() const;
    // Corners in local or world space: bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

    // Gives the rectangle this size along the axis, keeping anchors and anchored position.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The parent's rect transform, or nothing.
    RectTransform* ParentRectTransform() const;

private:
    // The parent rectangle in the parent's local space.
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    bool Stretches() const { return anchorMin.x != anchorMax.x || anchorMin.y != anchorMax.y; }
    void CollectChildren(std::vector<std::pair<RectTransform*, Vector2>>& out) const;
    // Runs a change of anchors, pivot or size, keeping this and the children's anchored positions.
    template <class F>
    void ChangeRect(F&& change);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.f, 100.f};
};

} // namespace Engine
