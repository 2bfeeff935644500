#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/TextAnimations.h"
#include "engine/ui/RichText.h"

namespace NorvixGames::FlexAnimation {

// Tints a rich text element over the step's duration.
class RichText_ColorAnimation : public TextColorAnimation<Engine::RichText, RichText_ColorAnimation> {
public:
    static std::string_view MenuPath() { return "Color/Rich Text"; }
    static std::string TitlePrefix() { return "Rich Text Color ("; }
};

} // namespace NorvixGames::FlexAnimation
