#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/TextAnimations.h"
#include "engine/ui/Text.h"

namespace NorvixGames::FlexAnimation {

// Fades a plain text over the step's duration.
class Text_FadeAnimation : public TextFadeAnimation<Engine::Text, Text_FadeAnimation> {
public:
    static std::string_view MenuPath() { return "Fade/Text"; }
    static std::string TitlePrefix() { return "Text Fade ("; }
};

} // namespace NorvixGames::FlexAnimation
