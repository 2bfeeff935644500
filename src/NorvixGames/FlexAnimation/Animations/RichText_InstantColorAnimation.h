#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/TextAnimations.h"
#include "engine/ui/RichText.h"

namespace NorvixGames::FlexAnimation {

// Sets the colour of a rich text element at once.
class RichText_InstantColorAnimation : public TextInstantColorAnimation<Engine::RichText, RichText_InstantColorAnimation> {
public:
    static std::string_view MenuPath() { return "Instant Color/Rich Text"; }
    static std::string TitlePrefix() { return "Rich Text Instant Color ("; }
};

} // namespace NorvixGames::FlexAnimation
