#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/TextAnimations.h"
#include "engine/ui/RichText.h"

namespace NorvixGames::FlexAnimation {

// Sets the opacity of a rich text element at once.
class RichText_InstantFadeAnimation : public TextInstantFadeAnimation<Engine::RichText, RichText_InstantFadeAnimation> {
public:
    static std::string_view MenuPath() { return "Instant Fade/Rich Text"; }
    static std::string TitlePrefix() { return "Rich Text Instant Fade ("; }
};

} // namespace NorvixGames::FlexAnimation
