/*
 * Writes one colour, alpha included, to a plain text; a null text ignores the write and reads as a
 * default-constructed colour.
 */
#include "NorvixGames/FlexAnimation/Animations/Text_InstantColorAnimation.h"

namespace NorvixGames::FlexAnimation {

std::string Text_InstantColorAnimation::Title() const { return "Text Instant Color (" + GetTextName() + ")"; }

void Text_InstantColorAnimation::SetColor(const Engine::Color& value) {
    if (text) text->SetColor(value);
}

Engine::Color Text_InstantColorAnimation::GetColor() const {
    return text ? text->GetColor() : Engine::Color();
}

} // namespace NorvixGames::FlexAnimation
