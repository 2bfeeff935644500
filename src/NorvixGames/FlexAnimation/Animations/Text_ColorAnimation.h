#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/TextAnimations.h"
#include "engine/ui/Text.h"

namespace NorvixGames::FlexAnimation {

// Tints a plain text over the step's duration.
class Text_ColorAnimation : public TextColorAnimation<Engine::Text, Text_ColorAnimation> {
public:
    static std::string_view MenuPath() { return "Color/Text"; }
    static std::string TitlePrefix() { return "Text Color ("; }
};

} // namespace NorvixGames::FlexAnimation
