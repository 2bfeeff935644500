/*
 * Fades a plain text by rewriting its colour with a new alpha; a null text reads as 0.
 */
#include "NorvixGames/FlexAnimation/Animations/Text_FadeAnimation.h"

namespace NorvixGames::FlexAnimation {

std::string Text_FadeAnimation::Title() const { return "Text Fade (" + GetTextName() + ")"; }

// The value is not clamped: fading from 0 to 1 at progress 1.1 passes 1.1.
void Text_FadeAnimation::SetAlpha(float value) {
    if (!text) return;
    Engine::Color current = text->GetColor();
    current.a = value;
    text->SetColor(current);
}

float Text_FadeAnimation::GetAlpha() const {
    return text ? text->GetColor().a : 0.f;
}

} // namespace NorvixGames::FlexAnimation
