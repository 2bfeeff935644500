/*
 * Fades an image through the alpha of its colour; a null image ignores writes and reads as opacity
 * 0.
 */
#include "NorvixGames/FlexAnimation/Animations/Image_FadeAnimation.h"

namespace NorvixGames::FlexAnimation {

std::string Image_FadeAnimation::Title() const { return "Image Fade (" + GetImageName() + ")"; }

void Image_FadeAnimation::SetAlpha(float value) {
    if (!image) return;
    // Starting from the current colour keeps the other channels as they are.
    Engine::Color current = image->GetColor();
    current.a = value;
    image->SetColor(current);
}

float Image_FadeAnimation::GetAlpha() const {
    return image ? image->GetColor().a : 0.f;
}

} // namespace NorvixGames::FlexAnimation
