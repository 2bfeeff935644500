#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(GetSceneObject()); }

} // namespace Engine
