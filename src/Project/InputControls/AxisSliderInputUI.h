#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/PointerHandlers.h"

namespace NorvixGames::AdvancedInputSystem {

// A touch-input axis that a component feeds while it is enabled.
struct AxisInput {
    std::string Name = "Vertical";
    float Value = 0.f;
};

// An on-screen slider used as a gradual pedal: the axis follows the slider at reactionSpeed units
// per second of real time (so it also moves while the game is paused) and springs back to 0 when
// released. The scene binds the slider: its value-changed notice to SetValue, and the silent value
// set to gradualPedal. On the slider's own object it hears the touch going down and up.
class AxisSliderInputUI : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    // Scene data.
    bool resetValueOnIdle = true;
    float reactionSpeed = 5.f;
    // Shows a value on the slider without raising its notice.
    std::function<void(float)> gradualPedal;
    bool invertValue = false;
    AxisInput input;

    float Value() const { return value; }
    float TargetValue() const { return targetValue; }
    bool IsTouching() const { return isTouching; }

    void SetValue(float v);
    void ResetPedal() { targetValue = 0.f; }
    void ResetPedalNow();

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowOnSlider(float v) const;

    float value = 0.f;
    float targetValue = 0.f;
    bool isTouching = false;
    Engine::TouchInput::SourceToken source = 0;
};

} // namespace NorvixGames::AdvancedInputSystem
