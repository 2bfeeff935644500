#pragma once
#include "NorvixGames/FlexAnimation/AnimationBase.h"
#include "engine/math/AnimationCurve.h"

namespace NorvixGames::FlexAnimation {

// A step that changes a value over its duration; the eased progress goes to OnProgress.
class TimeBasedAnimation : public AnimationBase {
public:
    float Duration() const { return duration; }
    // Editor data; kept at 0 or more.
    void SetDuration(float value) { duration = value > 0.f ? value : 0.f; }
    const Engine::AnimationCurve& Ease() const { return ease; }
    void SetEase(Engine::AnimationCurve value) { ease = std::move(value); }
    float Progress() const { return progress; }
    bool IsPaused() const { return isPaused; }

    float GetTotalDuration() const override { return Delay() + duration; }

    void Pause();
    void Continue();
    // Linear progress in; the eased value is handed on unchanged, even outside 0..1.
    void SetProgress(float linearProgress);
    // Also drops the hold, so a replay is not left frozen half-way.
    void Reset() override;

protected:
    virtual void OnPause() {}
    virtual void OnContinue() {}
    virtual void OnProgress(float progress) {}

private:
    float duration = 0.f;
    Engine::AnimationCurve ease = Engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    float progress = 0.f;
    bool isPaused = false;
};

} // namespace NorvixGames::FlexAnimation
