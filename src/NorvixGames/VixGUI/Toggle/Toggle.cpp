/*
 * Sets both flags, stops the opposite state's animation before playing its own, and raises a
 * notice only through SetOn, which clicks also use.
 */
#include "NorvixGames/VixGUI/Toggle/Toggle.h"

namespace NorvixGames::VixGUI {

void Toggle::SetOnWithoutNotify(bool value) {
    // Until the first switch the two flags can differ; from here on they agree.
    isOn = on = value;
    auto& stop = value ? switchOff : switchOn;
    auto& play = value ? switchOn : switchOff;
    if (stop) stop->Stop();
    if (play) play->Play();
}

void Toggle::SetOn(bool value) {
    SetOnWithoutNotify(value);
    if (value)
        onSwitchOn.Invoke();
    else
        onSwitchOff.Invoke();
}

void Toggle::OnPointerClick(const Engine::PointerEventData&) { SetOn(!isOn); }

} // namespace NorvixGames::VixGUI
