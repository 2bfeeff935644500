#pragma once
#include <memory>
#include <string>

#include "NorvixGames/FlexAnimation/Animations/ColorAnimationBase.h"
#include "NorvixGames/FlexAnimation/Animations/FadeAnimationBase.h"
#include "NorvixGames/FlexAnimation/Animations/InstantColorAnimationBase.h"
#include "NorvixGames/FlexAnimation/Animations/InstantFadeAnimationBase.h"

namespace NorvixGames::FlexAnimation {

// The colour and fade steps of the graphic elements (images, plain and rich texts), which differ
// only in their target. Derived declares the target field and supplies `static auto Target()`
// (a pointer to that field) and `static std::string TitlePrefix()`. Without a target a step does
// nothing. Opacity is written by setting the target's colour again with the new alpha.
template <class Derived, class Base>
class GraphicAnimation : public Base {
public:
    std::string Title() const override { return Derived::TitlePrefix() + this->TargetName(Graphic()) + ")"; }
    std::unique_ptr<AnimationBase> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    const auto& Graphic() const { return static_cast<const Derived&>(*this).*Derived::Target(); }

    Engine::Color CurrentColor() const { return Graphic() ? Graphic()->GetColor() : Engine::Color(); }
    void WriteColor(const Engine::Color& value) const {
        if (Graphic()) Graphic()->SetColor(value);
    }
    float CurrentAlpha() const { return Graphic() ? Graphic()->GetColor().a : 0.f; }
    void WriteAlpha(float alpha) const {
        if (!Graphic()) return;
        Engine::Color current = Graphic()->GetColor();
        current.a = alpha;
        Graphic()->SetColor(current);
    }
};

template <class Derived>
class GraphicColorAnimation : public GraphicAnimation<Derived, ColorAnimationBase> {
protected:
    void SetColor(const Engine::Color& value) override { this->WriteColor(value); }
    Engine::Color GetColor() const override { return this->CurrentColor(); }
};

template <class Derived>
class GraphicInstantColorAnimation : public GraphicAnimation<Derived, InstantColorAnimationBase> {
protected:
    void SetColor(const Engine::Color& value) override { this->WriteColor(value); }
    Engine::Color GetColor() const override { return this->CurrentColor(); }
};

template <class Derived>
class GraphicFadeAnimation : public GraphicAnimation<Derived, FadeAnimationBase> {
protected:
    void SetAlpha(float value) override { this->WriteAlpha(value); }
    float GetAlpha() const override { return this->CurrentAlpha(); }
};

template <class Derived>
class GraphicInstantFadeAnimation : public GraphicAnimation<Derived, InstantFadeAnimationBase> {
protected:
    void SetFade(float value) override { this->WriteAlpha(value); }
    float GetFade() const override { return this->CurrentAlpha(); }
};

} // namespace NorvixGames::FlexAnimation
