/*
 * Derives a rectangle from its parent's rectangle, the anchors, the pivot and the size delta. The
 * anchored position is not stored: it is the local position minus a reference point, which shifts
 * when the anchors, the pivot or the parent's rectangle change. Setters of those fields therefore
 * go through ChangeRect, which records anchored positions, runs the change and sets the positions
 * again. Queries climb the parent chain, while changes walk down through stretched children.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"

namespace Engine {

namespace {
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
} // namespace

RectTransform* RectTransform::ParentRectTransform() const { return dynamic_cast<RectTransform*>(Parent()); }

Rect RectTransform::ParentRect() const {
    auto* parent = ParentRectTransform();
    return parent ? parent->GetRect() : Rect();
}

Vector2 RectTransform::AnchorReference() const {
    Rect parent = ParentRect();
    Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return parent.Min() + Vector2::Scale(parent.Size(), anchor);
}

Rect RectTransform::GetRect() const {
    Vector2 size = Vector2::Scale(ParentRect().Size(), anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchoredPosition() const {
    Vector3 local = LocalPosition();
    return Vector2(local.x, local.y) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Vector2 p = AnchorReference() + value;
    SetLocalPosition({p.x, p.y, LocalPosition().z});
}

Vector3 RectTransform::AnchoredPosition3D() const {
    Vector2 p = AnchoredPosition();
    return {p.x, p.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    Vector2 p = AnchorReference() + Vector2(value.x, value.y);
    SetLocalPosition({p.x, p.y, value.z});
}

void RectTransform::CollectChildren(std::vector<std::pair<RectTransform*, Vector2>>& out) const {
    auto* object = GetSceneObject();
    if (!object) return;
    for (size_t i = 0; i < object->ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(object->Child(i)->GetTransform());
        // A child without a rect transform is skipped together with everything below it.
        if (!child) continue;
        out.emplace_back(child, child->AnchoredPosition());
        // A stretched child resizes with this one, so its own children move too.
        if (child->Stretches()) child->CollectChildren(out);
    }
}

template <class F>
void RectTransform::ChangeRect(F&& change) {
    // The positions must be read before the change, because afterwards the same local positions
    // would give different anchored ones. The order of restoring does not matter: a reference
    // point depends on the parent's size and pivot, not on where the parent is.
    std::vector<std::pair<RectTransform*, Vector2>> children;
    CollectChildren(children);
    Vector2 own = AnchoredPosition();
    change();
    SetAnchoredPosition(own);
    for (auto& [child, position] : children) child->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    if (Same(value, anchorMin)) return;
    ChangeRect([&] { anchorMin = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (Same(value, anchorMax)) return;
    ChangeRect([&] { anchorMax = value; });
}

void RectTransform::SetPivot(Vector2 value) {
    if (Same(value, pivot)) return;
    ChangeRect([&] { pivot = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (Same(value, sizeDelta)) return;
    ChangeRect([&] { sizeDelta = value; });
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(sizeDelta, pivot); }

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta, Vector2::One() - pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // The opposite corner stays put. With position 0, size delta 100 and pivot 0.5 the offsets are
    // -50 and 50; setting the minimum to -30 gives offset 20, position 10 and size delta 80, so
    // the maximum is still 10 + 40 = 50.
    Vector2 offset = value - OffsetMin();
    Vector2 position = AnchoredPosition() + Vector2::Scale(offset, Vector2::One() - pivot);
    ChangeRect([&] { sizeDelta -= offset; });
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - OffsetMax();
    Vector2 position = AnchoredPosition() + Vector2::Scale(offset, pivot);
    ChangeRect([&] { sizeDelta += offset; });
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize = ParentRect().Size();
    Vector2 value = sizeDelta;
    int i = axis == Axis::Horizontal ? 0 : 1;
    // The anchors already supply part of the size: for 120 in a parent of 200 with an anchor span
    // of 0.5, the size delta becomes 20.
    value[i] = size - parentSize[i] * (anchorMax[i] - anchorMin[i]);
    SetSizeDelta(value);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    Rect r = GetRect();
    corners[0] = {r.XMin(), r.YMin(), 0.f};
    corners[1] = {r.XMin(), r.YMax(), 0.f};
    corners[2] = {r.XMax(), r.YMax(), 0.f};
    corners[3] = {r.XMax(), r.YMin(), 0.f};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    const Matrix4x4& toWorld = LocalToWorldMatrix();
    for (auto& c : corners) c = toWorld.MultiplyPoint3x4(c);
}

} // namespace Engine
