/*
 * Binds the shared timed colour step to an image; the template reaches the field through Target()
 * and closes the bracket that TitlePrefix() leaves open.
 */
#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/GraphicAnimations.h"
#include "engine/ui/Image.h"

namespace NorvixGames::FlexAnimation {

// Tints an image over the step's duration.
class Image_ColorAnimation : public GraphicColorAnimation<Image_ColorAnimation> {
public:
    Engine::Ref<Engine::Image> image;

    static std::string_view MenuPath() { return "Color/Image"; }
    static std::string TitlePrefix() { return "Image Color ("; }
    static auto Target() { return &Image_ColorAnimation::image; }
};

} // namespace NorvixGames::FlexAnimation
