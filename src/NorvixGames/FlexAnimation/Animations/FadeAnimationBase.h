#pragma once
#include "NorvixGames/FlexAnimation/TimeBasedAnimation.h"

namespace NorvixGames::FlexAnimation {

// Moves a target's opacity from where it stands at the start to `alpha`, unclamped like colours.
class FadeAnimationBase : public TimeBasedAnimation {
public:
    float alpha = 0.f;

protected:
    void OnPlay() override { startAlpha = GetAlpha(); }
    void OnProgress(float progress) override { SetAlpha(startAlpha + (alpha - startAlpha) * progress); }

    virtual void SetAlpha(float value) = 0;
    virtual float GetAlpha() const = 0;

    float startAlpha = 0.f;
};

} // namespace NorvixGames::FlexAnimation
