#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/GraphicAnimations.h"
#include "engine/ui/RichText.h"

namespace NorvixGames::FlexAnimation {

// Sets the opacity of a rich text element at once.
class RichText_InstantFadeAnimation : public GraphicInstantFadeAnimation<RichText_InstantFadeAnimation> {
public:
    Engine::Ref<Engine::RichText> text;

    static std::string_view MenuPath() { return "Instant Fade/Rich Text"; }
    static std::string TitlePrefix() { return "Rich Text Instant Fade ("; }
    static auto Target() { return &RichText_InstantFadeAnimation::text; }
};

} // namespace NorvixGames::FlexAnimation
