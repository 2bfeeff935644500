/*
 * Moves an input axis gradually towards a target set by an on-screen slider. SetValue stores only
 * the target; Update steps value to it and publishes it through input.Value, which the registered
 * source reads.
 */
#include "Project/InputControls/AxisSliderInputUI.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace NorvixGames::AdvancedInputSystem {

void AxisSliderInputUI::SetValue(float v) {
    if (!std::isfinite(v)) return;
    targetValue = invertValue ? -v : v;
}

void AxisSliderInputUI::ResetPedalNow() {
    value = 0.f;
    targetValue = 0.f;
    ShowOnSlider(0.f);
    input.Value = 0.f;
}

void AxisSliderInputUI::OnPointerDown(const Engine::PointerEventData&) { isTouching = true; }

void AxisSliderInputUI::OnPointerUp(const Engine::PointerEventData&) { isTouching = false; }

void AxisSliderInputUI::OnEnable() {
    source = Engine::TouchInput::RegisterAxisSource(input.Name, [this] { return input.Value; });
}

void AxisSliderInputUI::OnDisable() {
    ResetPedalNow();
    isTouching = false;
    if (source != 0) Engine::TouchInput::UnregisterAxisSource(source);
    source = 0;
}

void AxisSliderInputUI::Update() {
    // At reactionSpeed 5 and a 0.02 s frame the step is 0.1, so 0 to 1 takes ten frames.
    value = Engine::Mathf::MoveTowards(value, targetValue, reactionSpeed * Engine::Time::UnscaledDeltaTime());
    input.Value = value;
    // While touched, the slider is left to the finger.
    if (!isTouching) {
        if (resetValueOnIdle) targetValue = 0.f;
        ShowOnSlider(value);
    }
}

void AxisSliderInputUI::ShowOnSlider(float v) const {
    if (gradualPedal) gradualPedal(v);
}

} // namespace NorvixGames::AdvancedInputSystem
