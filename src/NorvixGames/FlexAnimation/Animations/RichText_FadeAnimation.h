#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/TextAnimations.h"
#include "engine/ui/RichText.h"

namespace NorvixGames::FlexAnimation {

// Fades a rich text element over the step's duration.
class RichText_FadeAnimation : public TextFadeAnimation<Engine::RichText, RichText_FadeAnimation> {
public:
    static std::string_view MenuPath() { return "Fade/Rich Text"; }
    static std::string TitlePrefix() { return "Rich Text Fade ("; }
};

} // namespace NorvixGames::FlexAnimation
