/*
 * Walks a rectangle tree from parent to child, and answers the size questions that groups ask
 * while arranging. GetSize and the groups' size methods call each other, so one query on an outer
 * group can descend through nested groups.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Accepts null, which IsUnderLayoutGroup needs when the parent's transform is not a RectTransform.
template <class T>
T* Enabled(const RectTransform* rect) {
    auto* object = rect ? rect->GetSceneObject() : nullptr;
    auto* component = object ? object->GetComponent<T>() : nullptr;
    return component && component->Enabled() ? component : nullptr;
}

void Rebuild(RectTransform* rect) {
    auto* object = rect->GetSceneObject();
    if (!object || !object->ActiveInHierarchy()) return;
    // The order matters: the fitter settles this rectangle's size before the group divides it, and
    // children follow once their own sizes are set.
    if (auto* fitter = Enabled<ContentSizeFitter>(rect)) fitter->ApplyFit();
    if (auto* group = Enabled<LayoutGroup>(rect)) group->ArrangeChildren();
    for (size_t i = 0; i < object->ChildCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(object->Child(i)->GetTransform())) Rebuild(child);
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root) Rebuild(root);
}

bool LayoutRebuilder::IsUnderLayoutGroup(const RectTransform* rect) {
    auto* object = rect ? rect->GetSceneObject() : nullptr;
    auto* parent = object ? object->Parent() : nullptr;
    return parent && Enabled<LayoutGroup>(dynamic_cast<RectTransform*>(parent->GetTransform()));
}

float LayoutRebuilder::GetSize(const RectTransform* rect, int axis, SizeKind kind, bool controlled) {
    if (auto* element = Enabled<LayoutElement>(rect)) {
        float value = kind == SizeKind::Min ? (axis == 0 ? element->MinWidth() : element->MinHeight())
                                            : (axis == 0 ? element->PreferredWidth() : element->PreferredHeight());
        // Zero counts as a set size; only a negative value falls through.
        if (value >= 0.f) return value;
    }
    if (auto* group = Enabled<LayoutGroup>(rect)) return kind == SizeKind::Min ? group->MinSize(axis) : group->PreferredSize(axis);
    // The layout writes a controlled rectangle's size itself, so reading it back would feed the
    // last result into the next one.
    if (controlled) return 0.f;
    if (auto* fitter = Enabled<ContentSizeFitter>(rect); fitter && fitter->FittedSize(axis) >= 0.f)
        return fitter->FittedSize(axis);
    return rect->GetRect().Size()[axis];
}

} // namespace Engine
