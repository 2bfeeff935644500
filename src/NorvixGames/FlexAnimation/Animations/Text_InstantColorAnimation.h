#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/TextAnimations.h"
#include "engine/ui/Text.h"

namespace NorvixGames::FlexAnimation {

// Sets the colour of a plain text at once.
class Text_InstantColorAnimation : public TextInstantColorAnimation<Engine::Text, Text_InstantColorAnimation> {
public:
    static std::string_view MenuPath() { return "Instant Color/Text"; }
    static std::string TitlePrefix() { return "Text Instant Color ("; }
};

} // namespace NorvixGames::FlexAnimation
