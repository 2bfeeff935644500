/*
 * Writes one colour to an image with no transition in between; a null image ignores the write and
 * reads as a default-constructed colour.
 */
#include "NorvixGames/FlexAnimation/Animations/Image_InstantColorAnimation.h"

namespace NorvixGames::FlexAnimation {

std::string Image_InstantColorAnimation::Title() const {
    return "Image Instant Color (" + GetImageName() + ")";
}

void Image_InstantColorAnimation::SetColor(const Engine::Color& value) {
    if (image) image->SetColor(value);
}

Engine::Color Image_InstantColorAnimation::GetColor() const {
    return image ? image->GetColor() : Engine::Color();
}

} // namespace NorvixGames::FlexAnimation
