/*
 * Measures the content along each axis and resizes the rectangle to it, either when ApplyFit is
 * called or through the layout rebuild started each frame.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

float ContentSizeFitter::FittedSize(int axis) const {
    auto* rect = dynamic_cast<const RectTransform*>(GetTransform());
    FitMode mode = Fit(axis);
    if (!rect || mode == FitMode::Unconstrained) return -1.f;
    auto kind = mode == FitMode::MinSize ? LayoutRebuilder::SizeKind::Min : LayoutRebuilder::SizeKind::Preferred;
    return LayoutRebuilder::GetSize(rect, axis, kind, true);
}

void ContentSizeFitter::ApplyFit() {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    if (!rect) return;
    // The width is set before the height is measured, so a height that depends on the width sees
    // the new one.
    for (int axis = 0; axis < 2; ++axis) {
        float size = FittedSize(axis);
        // A negative size means the axis is left alone; an equal one needs no write.
        if (size < 0.f || size == rect->GetRect().Size()[axis]) continue;
        rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
}

void ContentSizeFitter::LateUpdate() {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    if (rect && !LayoutRebuilder::IsUnderLayoutGroup(rect)) LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

} // namespace Engine
