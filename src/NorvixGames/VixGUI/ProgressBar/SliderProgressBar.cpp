/*
 * Finds the slider at creation and moves it to the base class's smoothed value each frame; a
 * missing slider is skipped.
 */
#include "NorvixGames/VixGUI/ProgressBar/SliderProgressBar.h"

#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

void SliderProgressBar::Awake() {
    slider = GetComponent<Engine::Slider>();
}

void SliderProgressBar::OnProgress(float progress) {
    if (slider) slider->SetNormalizedValue(progress);
}

} // namespace NorvixGames::VixGUI
