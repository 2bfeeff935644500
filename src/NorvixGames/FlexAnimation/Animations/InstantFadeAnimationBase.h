#pragma once
#include "NorvixGames/FlexAnimation/AnimationBase.h"

namespace NorvixGames::FlexAnimation {

// Sets a target's opacity once, when the clock reaches the delay.
class InstantFadeAnimationBase : public AnimationBase {
public:
    float alpha = 0.f;

protected:
    void OnPlay() override { SetFade(alpha); }

    virtual void SetFade(float value) = 0;
    virtual float GetFade() const = 0;
};

} // namespace NorvixGames::FlexAnimation
