/*
 * Polls the touch-input layer once per Update, raising an event for each button that went down and
 * storing the axes for others to read.
 */
#include "NorvixGames/PhotoMode/PhotoModeInputs.h"

#include "engine/input/TouchInput.h"

namespace NorvixGames::PhotoMode {

namespace {
// The lookup goes by name alone; the action's value is not used here.
bool Down(const PhotoModeInputs::Action& action) { return Engine::TouchInput::GetButtonDown(action.name); }
float Axis(const PhotoModeInputs::Action& action) { return Engine::TouchInput::GetAxis(action.name); }
} // namespace

void PhotoModeInputs::Update() {
    // Raised before the axes are refreshed, so a listener running inside Invoke reads the previous
    // frame's values.
    if (Down(SubmitAction)) SubmitEvent.Invoke();
    moveAxis = {Axis(NavigationHorizontalAction), Axis(NavigationVerticalAction)};
    lookAxis = {Axis(LookHorizontalAction), Axis(LookVerticalAction)};
    if (Down(ResetAction)) ResetEvent.Invoke();
    if (Down(PauseAction)) PauseEvent.Invoke();
    if (Down(ToggleGridAction)) ToggleGridEvent.Invoke();
    if (Down(ToggleInterfaceAction)) ToggleInterfaceEvent.Invoke();
    if (Down(SwapStickerAction)) SwapStickerEvent.Invoke();
    if (Down(DeleteStickerAction)) DeleteStickerEvent.Invoke();
    if (Down(FlipStickerAction)) FlipStickerEvent.Invoke();
    modifier1_value = Axis(Modifier1Action);
    modifier2_value = Axis(Modifier2Action);
}

} // namespace NorvixGames::PhotoMode
