/*
 * Stands between one slider and its listeners: value changes are passed on through its own notice,
 * while the slider's separate notice of a shown value refreshes the text.
 */
#include "engine/ui/ControlsSlider.h"

#include <cstdio>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Engine {

Slider* ControlsSlider::MainSlider() const { return mainSlider.Get(); }

void ControlsSlider::SetMainSlider(Slider* slider) {
    if (mainSlider.Get() == slider) return;
    // The old slider must be released while mainSlider still points to it, or it would go on
    // calling this object.
    Unsubscribe();
    mainSlider = slider;
    Subscribe();
    UpdateUI();
}

void ControlsSlider::Subscribe() {
    if (!mainSlider) return;
    mainSlider->OnValueChanged.AddListener(this, &ControlsSlider::Changed);
    mainSlider->ValueShown.Add(this, &ControlsSlider::Shown);
}

void ControlsSlider::Unsubscribe() {
    if (!mainSlider) return;
    mainSlider->OnValueChanged.RemoveListener(this, &ControlsSlider::Changed);
    mainSlider->ValueShown.Remove(this, &ControlsSlider::Shown);
}

void ControlsSlider::Awake() {
    // Once only, whether or not SetMainSlider came first.
    Unsubscribe();
    Subscribe();
}

void ControlsSlider::OnEnable() { UpdateUI(); }

void ControlsSlider::Start() { UpdateUI(); }

void ControlsSlider::OnDestroy() { Unsubscribe(); }

void ControlsSlider::UpdateUI() {
    if (!mainSlider || !valueText) return;
    char buffer[64];
    // A value of 0.75 with a scale of 100 and the format "%.0f" prints 75. Text beyond 63
    // characters is cut off.
    std::snprintf(buffer, sizeof buffer, valueFormat.c_str(), static_cast<double>(mainSlider->Value() * displayScale));
    valueText->SetText(buffer);
}

void ControlsSlider::Changed(float value) { OnValueChanged.Invoke(value); }

void ControlsSlider::Shown(float) { UpdateUI(); }

} // namespace Engine
