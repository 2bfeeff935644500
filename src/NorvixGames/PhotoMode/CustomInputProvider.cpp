/*
 * Samples both look axes once per frame, so queries between two updates see the same pair.
 */
#include "NorvixGames/PhotoMode/CustomInputProvider.h"

#include "NorvixGames/PhotoMode/PhotoModeInputs.h"
#include "engine/input/TouchInput.h"

namespace NorvixGames::PhotoMode {

void CustomInputProvider::Update() {
    XYAxis = {Engine::TouchInput::GetAxis(PhotoModeInputs::LookHorizontalAction.name),
              Engine::TouchInput::GetAxis(PhotoModeInputs::LookVerticalAction.name)};
}

float CustomInputProvider::GetAxisValue(int axis) {
    // The flag gates reading, not sampling: XYAxis stays current while switched off.
    if (!active) return 0.f;
    if (axis == 0) return XYAxis.x;
    if (axis == 1) return XYAxis.y;
    return 0.f;
}

} // namespace NorvixGames::PhotoMode
