/*
 * Changes a rectangle's pivot and compensates through its local position.
 */
#include "NorvixGames/Utilities/UIRectExtensions.h"

#include "engine/ui/RectTransform.h"

namespace NorvixGames::Utilities {

void UIRectExtensions::SetPivot(Engine::RectTransform* rect, Engine::Vector2 pivot) {
    Engine::Vector2 old = rect->Pivot();
    Engine::Vector2 size = rect->SizeDelta();
    rect->SetPivot(pivot);
    Engine::Vector3 position = rect->LocalPosition();
    // With a width of 100, moving the pivot from 0 to 1 subtracts 100 * (0 - 1), so x grows by
    // 100.
    position.x -= size.x * (old.x - pivot.x);
    position.y -= size.y * (old.y - pivot.y);
    rect->SetLocalPosition(position);
}

} // namespace NorvixGames::Utilities
