#include "engine/ui/ControlsSlider.h"

#include <cstdio>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Engine {

Slider* ControlsSlider::MainSlider() const { return mainSlider.Get(); }

void ControlsSlider::SetMainSlider(Slider* slider) {
    if (mainSlider.Get() == slider) return;
    if (mainSlider) mainSlider->OnValueChanged.RemoveListener(this, &ControlsSlider::Changed);
    mainSlider = slider;
    if (slider) slider->OnValueChanged.AddListener(this, &ControlsSlider::Changed);
}

void ControlsSlider::OnDestroy() {
    if (mainSlider) mainSlider->OnValueChanged.RemoveListener(this, &ControlsSlider::Changed);
}

void ControlsSlider::UpdateUI() {
    if (!mainSlider || !valueText) return;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, valueFormat.c_str(), static_cast<double>(mainSlider->Value() * displayScale));
    valueText->SetText(buffer);
}

void ControlsSlider::Changed(float value) {
    UpdateUI();
    OnValueChanged.Invoke(value);
}

} // namespace Engine
