#pragma once
#include "NorvixGames/VixGUI/ProgressBar/ProgressBarBase.h"
#include "engine/ui/Slider.h"

namespace NorvixGames::VixGUI {

// Draws the value as the normalized value of the slider on its object.
class SliderProgressBar : public ProgressBarBase {
public:
    Engine::Ref<Engine::Slider> slider;

    void Awake() override;

protected:
    void OnProgress(float progress) override;
};

} // namespace NorvixGames::VixGUI
