#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace NorvixGames::VixGUI {

// A bar that moves smoothly toward a target between 0 and 1 and draws the value it has reached.
class ProgressBarBase : public Engine::Behaviour {
public:
    using ProgressCallback = Engine::Event<float>;

    // Scene data.
    bool unscaledTime = false;
    // Approach rate per second; a negative rate counts as 0.
    float damping = 2.f;

    // Raised every frame with the drawn value.
    ProgressCallback OnProgressUpdate;

    // The target, clamped to 0..1; a value that is not a number is ignored.
    void SetValue(float value);
    // Target and drawn value at once, drawn on the next frame.
    void SetValueNow(float value);
    float GetValue() const { return targetValue; }
    float CurrentValue() const { return currentValue; }

    void Update() override { OnFrame(); }

protected:
    virtual void OnFrame();
    virtual void OnProgress(float progress) = 0;

private:
    float targetValue = 0.f;
    float currentValue = 0.f;
};

} // namespace NorvixGames::VixGUI
