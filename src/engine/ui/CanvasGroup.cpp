/*
 * Answers whether a UI object may be used or hit and how opaque it is by asking the groups on it
 * and above it. The three queries share ForEachGroup and differ only in their visitor. A null
 * object, or one without enabled groups, gives the defaults: allowed, and opacity 1.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {
// Visits the enabled groups from the object up, stopping after one that ignores its parents;
// the visitor returns false to stop.
template <class F>
void ForEachGroup(const SceneObject* object, F&& visit) {
    for (auto* o = object; o; o = o->Parent()) {
        // Checked only after the whole component loop, so other groups on the same object still
        // count.
        bool last = false;
        for (auto& c : o->Components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || group->IsDestroyed() || !group->Enabled()) continue;
            if (!visit(*group)) return;
            last = last || group->IgnoreParentGroups();
        }
        if (last) return;
    }
}
} // namespace

void CanvasGroup::SetAlpha(float value) { alpha = Mathf::Clamp01(value); }

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
    bool allowed = true;
    // The lambda stores the switch and returns it, so the first group that says no ends the walk
    // with allowed false.
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.Interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.BlocksRaycasts(); });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const SceneObject* object) {
    float alpha = 1.f;
    // Visits on even at 0. Groups of 0.5 and 0.8 give 0.4.
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

} // namespace Engine
