/*
 * Binds the shared timed fade step to a rich text element.
 */
#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/GraphicAnimations.h"
#include "engine/ui/RichText.h"

namespace NorvixGames::FlexAnimation {

// Fades a rich text element over the step's duration.
class RichText_FadeAnimation : public GraphicFadeAnimation<RichText_FadeAnimation> {
public:
    Engine::Ref<Engine::RichText> text;

    static std::string_view MenuPath() { return "Fade/Rich Text"; }
    static std::string TitlePrefix() { return "Rich Text Fade ("; }
    // Must name the field that holds the target, since the template reads and writes the alpha
    // only through this pointer to member.
    static auto Target() { return &RichText_FadeAnimation::text; }
};

} // namespace NorvixGames::FlexAnimation
