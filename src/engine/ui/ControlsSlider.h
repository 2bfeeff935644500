#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {

class Slider;
class Text;

// The controls-pack slider: wraps one engine slider (its main slider), reports that slider's
// changes through its own notice and shows the value in an optional text. The text follows the
// value however it is set, also without notice.
class ControlsSlider : public Behaviour {
public:
    // Scene data.
    Ref<Text> valueText;
    // printf format of the value text; one float argument.
    std::string valueFormat = "%.0f";
    // The shown value is the slider value times this (a 0..1 volume shown as percent).
    float displayScale = 1.f;

    // Raised with the main slider's new value on every real change.
    NoticeList<float> OnValueChanged;

    Slider* MainSlider() const;
    // Relays the slider's changes from now on, also while this object is inactive (a hidden
    // screen sets its sliders before it shows).
    void SetMainSlider(Slider* slider);
    void UpdateUI();

    // A copy of a stored template gets its main slider but not its listeners: it subscribes here.
    void Awake() override;
    // The text is shown first here: its fields are set after the component is added.
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Changed(float value);
    void Shown(float value);
    void Subscribe();
    void Unsubscribe();

    Ref<Slider> mainSlider;
};

} // namespace Engine
