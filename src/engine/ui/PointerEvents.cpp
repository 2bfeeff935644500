/*
 * Checks the target and its canvas groups once per click, then leaves each handler to Live, which
 * Execute asks just before the call, so a handler disabled by an earlier one is skipped.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool PointerEvents::Live(const Component* component) {
    if (component->IsDestroyed() || component->IsPendingDestroy()) return false;
    auto* behaviour = dynamic_cast<const Behaviour*>(component);
    // A component that is not a behaviour has no enabled state to test.
    return !behaviour || behaviour->IsActiveAndEnabled();
}

bool PointerEvents::Click(SceneObject* target, const PointerEventData& eventData) {
    if (!target || target->IsDestroyed() || !target->ActiveInHierarchy()) return false;
    if (!CanvasGroup::AllowsRaycasts(target)) return false;
    return Execute<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(eventData); });
}

} // namespace Engine
