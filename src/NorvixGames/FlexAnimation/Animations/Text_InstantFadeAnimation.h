#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/TextAnimations.h"
#include "engine/ui/Text.h"

namespace NorvixGames::FlexAnimation {

// Sets the opacity of a plain text at once.
class Text_InstantFadeAnimation : public TextInstantFadeAnimation<Engine::Text, Text_InstantFadeAnimation> {
public:
    static std::string_view MenuPath() { return "Instant Fade/Text"; }
    static std::string TitlePrefix() { return "Text Instant Fade ("; }
};

} // namespace NorvixGames::FlexAnimation
