#pragma once
#include "NorvixGames/FlexAnimation/TimeBasedAnimation.h"
#include "engine/math/Color.h"

namespace NorvixGames::FlexAnimation {

// Moves a target's colour from where it stands at the start to `color`, unclamped: an easing curve
// that overshoots carries the colour past `color`.
class ColorAnimationBase : public TimeBasedAnimation {
public:
    Engine::Color color;

protected:
    void OnPlay() override { startColor = GetColor(); }
    void OnProgress(float progress) override {
        SetColor(Engine::Color::LerpUnclamped(startColor, color, progress));
    }

    virtual void SetColor(const Engine::Color& value) = 0;
    virtual Engine::Color GetColor() const = 0;

    Engine::Color startColor;
};

} // namespace NorvixGames::FlexAnimation
