/*
 * Gives a timed colour step access to its text: a null text ignores writes and supplies a
 * default-constructed colour as the start value.
 */
#include "NorvixGames/FlexAnimation/Animations/Text_ColorAnimation.h"

namespace NorvixGames::FlexAnimation {

std::string Text_ColorAnimation::Title() const { return "Text Color (" + GetTextName() + ")"; }

void Text_ColorAnimation::SetColor(const Engine::Color& value) {
    if (text) text->SetColor(value);
}

Engine::Color Text_ColorAnimation::GetColor() const {
    return text ? text->GetColor() : Engine::Color();
}

} // namespace NorvixGames::FlexAnimation
