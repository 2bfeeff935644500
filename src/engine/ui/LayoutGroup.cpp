/*
 * Turns child sizes into anchored positions for rows and columns. Each frame, a group whose parent
 * has no enabled layout group starts a rebuild, which calls ArrangeChildren from the top down.
 * Arranging and the size totals share one filtered child list and measure through
 * LayoutRebuilder::GetSize, which calls back into the size methods of nested groups. A parent must
 * be arranged before its children, because arranging starts from the group's own current
 * rectangle.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* LayoutGroup::Rect() const { return dynamic_cast<RectTransform*>(GetTransform()); }

void LayoutGroup::LateUpdate() {
    auto* rect = Rect();
    if (rect && !LayoutRebuilder::IsUnderLayoutGroup(rect)) LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    auto* object = GetSceneObject();
    for (size_t i = 0; object && i < object->ChildCount(); ++i) {
        auto* child = object->Child(i);
        auto* rect = dynamic_cast<RectTransform*>(child->GetTransform());
        // A child skipped here takes neither space nor spacing, in the totals as well as in the
        // arrangement.
        if (!rect || child->IsDestroyed() || !child->ActiveInHierarchy()) continue;
        auto* element = child->GetComponent<LayoutElement>();
        if (element && element->Enabled() && element->IgnoreLayout()) continue;
        children.push_back(rect);
    }
    return children;
}

// Relies on the TextAnchor values running row by row, three to a row, from the upper left: value 5
// gives 5 % 3 = 2, so 1 on x, and 5 / 3 = 1, so 0.5 on y.
float LayoutGroup::AlignmentFraction(int axis) const {
    int index = static_cast<int>(childAlignment);
    int step = axis == 0 ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size) {
    Vector2 min = child->AnchorMin(), max = child->AnchorMax();
    // With both anchors at one point, the size delta set below is the child's size itself, not an
    // offset from the parent's.
    min[axis] = max[axis] = axis == 0 ? 0.f : 1.f;
    child->SetAnchorMin(min);
    child->SetAnchorMax(max);
    Vector2 delta = child->SizeDelta();
    delta[axis] = size;
    child->SetSizeDelta(delta);
    Vector2 anchored = child->AnchoredPosition();
    Vector2 pivot = child->Pivot();
    // The anchored position is that of the pivot, and y grows upward, hence the minus sign.
    // Position 10 with size 40 and a pivot of 0.25 gives x = 20, but y = -(10 + 30) = -40.
    anchored[axis] = axis == 0 ? position + pivot.x * size : -(position + (1.f - pivot.y) * size);
    if (anchored != child->AnchoredPosition()) child->SetAnchoredPosition(anchored);
}

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform* child, int axis, bool preferred) const {
    auto kind = preferred ? LayoutRebuilder::SizeKind::Preferred : LayoutRebuilder::SizeKind::Min;
    return LayoutRebuilder::GetSize(child, axis, kind, control[axis]);
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, bool preferred) const {
    auto children = LayoutChildren();
    float total = 0.f;
    for (auto* child : children) {
        float size = ChildSize(child, axis, preferred);
        // Sizes 30 and 50 with spacing 10 total 90 along the main axis but 50 across it, before
        // padding.
        total = axis == mainAxis ? total + size : std::max(total, size);
    }
    if (axis == mainAxis && !children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    return total + Padding().Along(axis);
}

void HorizontalOrVerticalLayoutGroup::ArrangeChildren() {
    auto* rect = Rect();
    if (!rect) return;
    auto children = LayoutChildren();
    if (children.empty()) return;
    Vector2 size = rect->GetRect().Size();
    const float n = static_cast<float>(children.size());

    int along = mainAxis;
    float available = size[along] - Padding().Along(along);
    std::vector<float> sizes;
    float used = spacing * (n - 1.f);
    for (auto* child : children) {
        sizes.push_back(ChildSize(child, along, true));
        used += sizes.back();
    }
    // Children that need more than the available space leave no extra: they keep their sizes and
    // run past the far edge.
    float extra = std::max(0.f, available - used);
    float slotExtra = 0.f;
    // With 60 left over and three children, controlled ones each grow by 20, while others keep
    // their size and sit aligned in a slot 20 longer. The extra is then zeroed so that the start
    // position does not shift by it as well.
    if (expand[along] && extra > 0.f) {
        if (control[along])
            for (auto& s : sizes) s += extra / n;
        else
            slotExtra = extra / n;
        extra = 0.f;
    }
    float position = Padding().Start(along) + extra * AlignmentFraction(along);
    for (size_t i = 0; i < children.size(); ++i) {
        SetChildAlongAxis(children[i], along, position + slotExtra * AlignmentFraction(along), sizes[i]);
        position += sizes[i] + slotExtra + spacing;
    }

    int across = 1 - mainAxis;
    available = size[across] - Padding().Along(across);
    for (auto* child : children) {
        // Across the main axis each child is placed on its own. One larger than the available
        // space gets a negative offset when centred, so it sticks out equally on both sides.
        float s = control[across] ? (expand[across] ? available : ChildSize(child, across, true))
                                  : child->GetRect().Size()[across];
        SetChildAlongAxis(child, across, Padding().Start(across) + (available - s) * AlignmentFraction(across), s);
    }
}

} // namespace Engine
