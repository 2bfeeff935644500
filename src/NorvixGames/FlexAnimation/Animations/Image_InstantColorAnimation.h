/*
 * Binds the set-once colour step to an image; no start colour is stored, because the base writes
 * its configured colour straight from OnPlay() and never interpolates.
 */
#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/GraphicAnimations.h"
#include "engine/ui/Image.h"

namespace NorvixGames::FlexAnimation {

// Sets the colour of an image at once.
class Image_InstantColorAnimation : public GraphicInstantColorAnimation<Image_InstantColorAnimation> {
public:
    Engine::Ref<Engine::Image> image;

    static std::string_view MenuPath() { return "Instant Color/Image"; }
    static std::string TitlePrefix() { return "Image Instant Color ("; }
    static auto Target() { return &Image_InstantColorAnimation::image; }
};

} // namespace NorvixGames::FlexAnimation
