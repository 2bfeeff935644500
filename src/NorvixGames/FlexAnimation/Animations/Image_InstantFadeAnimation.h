/*
 * Binds the set-once fade step to an image, whose opacity is the alpha of its colour.
 */
#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/GraphicAnimations.h"
#include "engine/ui/Image.h"

namespace NorvixGames::FlexAnimation {

// Sets the opacity of an image at once.
class Image_InstantFadeAnimation : public GraphicInstantFadeAnimation<Image_InstantFadeAnimation> {
public:
    // Clone() copies this reference with the rest of the step, so a clone starts out with the same
    // target.
    Engine::Ref<Engine::Image> image;

    static std::string_view MenuPath() { return "Instant Fade/Image"; }
    static std::string TitlePrefix() { return "Image Instant Fade ("; }
    static auto Target() { return &Image_InstantFadeAnimation::image; }
};

} // namespace NorvixGames::FlexAnimation
