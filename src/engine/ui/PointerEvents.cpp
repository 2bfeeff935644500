#include "engine/ui/PointerEvents.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool PointerEvents::Click(SceneObject* target, const PointerEventData& eventData) {
    if (!target || target->IsDestroyed() || !target->ActiveInHierarchy()) return false;
    if (!CanvasGroup::AllowsRaycasts(target)) return false;
    // Handlers may add or destroy components while the click runs.
    std::vector<Ref<Component>> receivers;
    for (auto& component : target->Components())
        if (dynamic_cast<IPointerClickHandler*>(component.get())) receivers.emplace_back(component.get());
    bool delivered = false;
    for (auto& receiver : receivers) {
        Component* component = receiver.Get();
        if (!component || component->IsPendingDestroy()) continue;
        if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && !behaviour->IsActiveAndEnabled()) continue;
        dynamic_cast<IPointerClickHandler*>(component)->OnPointerClick(eventData);
        delivered = true;
    }
    return delivered;
}

} // namespace Engine
