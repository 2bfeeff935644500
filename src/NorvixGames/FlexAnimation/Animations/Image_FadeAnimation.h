/*
 * Binds the shared timed fade step to an image.
 */
#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/GraphicAnimations.h"
#include "engine/ui/Image.h"

namespace NorvixGames::FlexAnimation {

// Fades an image over the step's duration.
class Image_FadeAnimation : public GraphicFadeAnimation<Image_FadeAnimation> {
public:
    Engine::Ref<Engine::Image> image;

    static std::string_view MenuPath() { return "Fade/Image"; }
    static std::string TitlePrefix() { return "Image Fade ("; }
    // A pointer to member rather than an image, so the template can apply it to whichever instance
    // is running, clones included.
    static auto Target() { return &Image_FadeAnimation::image; }
};

} // namespace NorvixGames::FlexAnimation
