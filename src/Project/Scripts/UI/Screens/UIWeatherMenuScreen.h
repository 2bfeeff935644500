#pragma once
#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlsSlider.h"

namespace Project {

// Sets the game's time of day while the game is paused. In a scene without a day manager the
// sliders change no clock.
class UIWeatherMenuScreen : public NorvixGames::VixGUI::UIScreen {
public:
    // Scene data.
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::ControlsSlider> hourSlider;
    Engine::Ref<Engine::ControlsSlider> minuteSlider;

    // Both sliders, truncated to whole numbers, to the game clock.
    void UpdateTime();

    void Start() override;
    void Update() override;

protected:
    void OnScreenLoad() override;
    void OnScreenUnload() override;

private:
    void SliderChanged(float value);
};

} // namespace Project
