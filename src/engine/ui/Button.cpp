/*
 * Pointer clicks and submits both go through Click, which checks CanReceiveInput before raising
 * OnClick.
 */
#include "engine/ui/Button.h"

namespace Engine {

bool Button::Click() {
    if (!CanReceiveInput()) return false;
    OnClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData& eventData) {
    if (eventData.Button == 0) Click();
}

} // namespace Engine
