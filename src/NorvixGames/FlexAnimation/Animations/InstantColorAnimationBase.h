#pragma once
#include "NorvixGames/FlexAnimation/AnimationBase.h"
#include "engine/math/Color.h"

namespace NorvixGames::FlexAnimation {

// Sets a target's colour once, when the clock reaches the delay.
class InstantColorAnimationBase : public AnimationBase {
public:
    Engine::Color color;

protected:
    void OnPlay() override { SetColor(color); }

    virtual void SetColor(const Engine::Color& value) = 0;
    virtual Engine::Color GetColor() const = 0;
};

} // namespace NorvixGames::FlexAnimation
