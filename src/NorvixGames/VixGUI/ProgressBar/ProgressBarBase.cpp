/*
 * The setters only store clamped values; the frame step moves the drawn value toward the target,
 * draws it through OnProgress and then raises OnProgressUpdate.
 */
#include "NorvixGames/VixGUI/ProgressBar/ProgressBarBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace NorvixGames::VixGUI {

void ProgressBarBase::SetValue(float value) {
    if (!std::isfinite(value)) return;
    targetValue = std::clamp(value, 0.f, 1.f);
}

void ProgressBarBase::SetValueNow(float value) {
    if (!std::isfinite(value)) return;
    targetValue = currentValue = std::clamp(value, 0.f, 1.f);
}

void ProgressBarBase::OnFrame() {
    const float dt = unscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    const float rate = std::isfinite(damping) ? std::max(damping, 0.f) : 0.f;
    // Closes the share dt * rate of the remaining gap: with rate 2 and dt 0.1, a gap of 1 shrinks
    // to 0.8. The cap of 1 keeps a long frame from overshooting the target.
    currentValue += (targetValue - currentValue) * std::clamp(dt * rate, 0.f, 1.f);
    OnProgress(currentValue);
    OnProgressUpdate.Raise(currentValue);
}

} // namespace NorvixGames::VixGUI
