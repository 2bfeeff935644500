/*
 * Turns a press into a held button or a registered axis source, and lets it go through Release on
 * pointer up, disable or destroy, whichever comes first.
 */
#include "engine/ui/OnScreenControl.h"

#include "engine/input/TouchInput.h"

namespace Engine {

void OnScreenControl::OnPointerDown(const PointerEventData&) {
    if (held || inputName.empty()) return;
    held = true;
    if (axisValue != 0.f) {
        // The source captures a copy, so it does not depend on this component or on later changes
        // to axisValue.
        const float value = axisValue;
        axisToken = TouchInput::RegisterAxisSource(inputName, [value] { return value; });
    } else {
        TouchInput::SetButton(inputName, true);
    }
}

void OnScreenControl::OnPointerUp(const PointerEventData&) { Release(); }
void OnScreenControl::OnDisable() { Release(); }
void OnScreenControl::OnDestroy() { Release(); }

void OnScreenControl::Release() {
    if (!held) return;
    held = false;
    // The token, not axisValue, tells which kind of press to undo, since axisValue may have
    // changed meanwhile.
    if (axisToken) {
        TouchInput::UnregisterAxisSource(axisToken);
        axisToken = 0;
    } else {
        TouchInput::SetButton(inputName, false);
    }
}

} // namespace Engine
