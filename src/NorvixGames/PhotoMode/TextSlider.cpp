/*
 * Maps a slider's value to an entry in the option list, updating title, event and arrows in one
 * call.
 */
#include "NorvixGames/PhotoMode/TextSlider.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"

namespace NorvixGames::PhotoMode {

void TextSlider::Awake() {
    slider = GetComponent<Engine::Slider>();
    if (!slider) return;
    slider->SetMinValue(0.f);
    // The last index is the maximum: 4 options give a range of 0 to 3.
    slider->SetMaxValue(options.empty() ? 0.f : static_cast<float>(options.size() - 1));
    // Also raises the event of the initially selected option.
    UpdateTextSlider(slider->Value());
}

void TextSlider::UpdateTextSlider(float index) {
    if (options.empty() || !std::isfinite(index)) return;
    const int last = static_cast<int>(options.size()) - 1;
    // The cast drops the fraction, so 2.7 selects option 2; clamping keeps outside values on a
    // valid entry.
    const int i = std::clamp(static_cast<int>(index), 0, last);
    if (sliderText) sliderText->SetText(options[static_cast<size_t>(i)].optionTitle);
    options[static_cast<size_t>(i)].optionEvent.Invoke();
    if (!slider) return;
    Engine::Color left = activeColor, right = activeColor;
    if (slider->Value() >= slider->MaxValue()) right = inactiveColor;
    else if (slider->Value() <= slider->MinValue()) left = inactiveColor;
    if (leftArrow) leftArrow->SetColor(left);
    if (rightArrow) rightArrow->SetColor(right);
}

} // namespace NorvixGames::PhotoMode
