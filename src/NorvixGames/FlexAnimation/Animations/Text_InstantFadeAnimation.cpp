/*
 * Replaces the alpha of a plain text's colour in a single write; a null text is skipped and reads
 * as 0.
 */
#include "NorvixGames/FlexAnimation/Animations/Text_InstantFadeAnimation.h"

namespace NorvixGames::FlexAnimation {

std::string Text_InstantFadeAnimation::Title() const { return "Text Instant Fade (" + GetTextName() + ")"; }

void Text_InstantFadeAnimation::SetFade(float value) {
    if (!text) return;
    // Copying the current colour first keeps the text's tint.
    Engine::Color current = text->GetColor();
    current.a = value;
    text->SetColor(current);
}

float Text_InstantFadeAnimation::GetFade() const {
    return text ? text->GetColor().a : 0.f;
}

} // namespace NorvixGames::FlexAnimation
