/*
 * Builds timed and instant steps for text from one template, which holds the target, title and
 * cloning, and thin layers that supply the accessors of the colour and fade bases. Timed bases
 * read the start value in OnPlay() and write through the setter in OnProgress(); instant bases
 * write once, in OnPlay(). Opacity has no setter of its own here: it travels in the alpha of the
 * text's colour.
 */
#pragma once
#include <memory>
#include <string>

#include "NorvixGames/FlexAnimation/Animations/ColorAnimationBase.h"
#include "NorvixGames/FlexAnimation/Animations/FadeAnimationBase.h"
#include "NorvixGames/FlexAnimation/Animations/InstantColorAnimationBase.h"
#include "NorvixGames/FlexAnimation/Animations/InstantFadeAnimationBase.h"

namespace NorvixGames::FlexAnimation {

// The colour and fade steps of the text elements (plain and rich), which differ only in their
// target type and names. Derived supplies `static std::string TitlePrefix()`. Without a target
// a step does nothing.
namespace Detail {

template <class TText>
Engine::Color TextColor(const Engine::Ref<TText>& text) {
    return text ? text->GetColor() : Engine::Color();
}

// Rereads the colour on each call, so a tint changed between two fade writes survives. A colour of
// (1, 0, 0, 1) with alpha 0.25 becomes (1, 0, 0, 0.25).
template <class TText>
void SetTextAlpha(const Engine::Ref<TText>& text, float alpha) {
    if (!text) return;
    Engine::Color current = text->GetColor();
    current.a = alpha;
    text->SetColor(current);
}

} // namespace Detail

// Derived must be the concrete step that inherits from this template, because Clone() downcasts to
// it with no runtime check.
template <class TText, class Derived, class Base>
class TextAnimation : public Base {
public:
    Engine::Ref<TText> text;

    // Base is a template parameter, so `this->` is needed for the compiler to find the inherited
    // TargetName().
    std::string Title() const override { return Derived::TitlePrefix() + this->TargetName(text) + ")"; }
    std::unique_ptr<AnimationBase> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    std::string GetTextName() const { return this->TargetName(text); }
};

template <class TText, class Derived>
class TextColorAnimation : public TextAnimation<TText, Derived, ColorAnimationBase> {
protected:
    void SetColor(const Engine::Color& value) override {
        if (this->text) this->text->SetColor(value);
    }
    Engine::Color GetColor() const override { return Detail::TextColor(this->text); }
};

template <class TText, class Derived>
class TextInstantColorAnimation : public TextAnimation<TText, Derived, InstantColorAnimationBase> {
protected:
    void SetColor(const Engine::Color& value) override {
        if (this->text) this->text->SetColor(value);
    }
    Engine::Color GetColor() const override { return Detail::TextColor(this->text); }
};

template <class TText, class Derived>
class TextFadeAnimation : public TextAnimation<TText, Derived, FadeAnimationBase> {
protected:
    void SetAlpha(float value) override { Detail::SetTextAlpha(this->text, value); }
    float GetAlpha() const override { return this->text ? this->text->GetColor().a : 0.f; }
};

template <class TText, class Derived>
class TextInstantFadeAnimation : public TextAnimation<TText, Derived, InstantFadeAnimationBase> {
protected:
    void SetFade(float value) override { Detail::SetTextAlpha(this->text, value); }
    float GetFade() const override { return this->text ? this->text->GetColor().a : 0.f; }
};

} // namespace NorvixGames::FlexAnimation
