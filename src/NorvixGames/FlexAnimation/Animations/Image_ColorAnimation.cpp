/*
 * Gives a timed colour step access to its image: writes are dropped while `image` is null, and
 * reads then yield a default-constructed colour.
 */
#include "NorvixGames/FlexAnimation/Animations/Image_ColorAnimation.h"

namespace NorvixGames::FlexAnimation {

std::string Image_ColorAnimation::Title() const { return "Image Color (" + GetImageName() + ")"; }

void Image_ColorAnimation::SetColor(const Engine::Color& value) {
    if (image) image->SetColor(value);
}

Engine::Color Image_ColorAnimation::GetColor() const {
    return image ? image->GetColor() : Engine::Color();
}

} // namespace NorvixGames::FlexAnimation
