/*
 * Replaces the alpha of an image's colour in a single write; without an image the write is skipped
 * and the opacity reads as 0.
 */
#include "NorvixGames/FlexAnimation/Animations/Image_InstantFadeAnimation.h"

namespace NorvixGames::FlexAnimation {

std::string Image_InstantFadeAnimation::Title() const {
    return "Image Instant Fade (" + GetImageName() + ")";
}

void Image_InstantFadeAnimation::SetFade(float value) {
    if (!image) return;
    // Only alpha is replaced, so the tint survives.
    Engine::Color current = image->GetColor();
    current.a = value;
    image->SetColor(current);
}

float Image_InstantFadeAnimation::GetFade() const {
    return image ? image->GetColor().a : 0.f;
}

} // namespace NorvixGames::FlexAnimation
