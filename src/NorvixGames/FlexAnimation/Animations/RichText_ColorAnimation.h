/*
 * Binds the shared timed colour step to a rich text element.
 */
#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/GraphicAnimations.h"
#include "engine/ui/RichText.h"

namespace NorvixGames::FlexAnimation {

// Tints a rich text element over the step's duration.
class RichText_ColorAnimation : public GraphicColorAnimation<RichText_ColorAnimation> {
public:
    Engine::Ref<Engine::RichText> text;

    static std::string_view MenuPath() { return "Color/Rich Text"; }
    // The bracket stays open on purpose: Title() appends the target's name and ")", so a target
    // named Score reads "Rich Text Color (Score)".
    static std::string TitlePrefix() { return "Rich Text Color ("; }
    static auto Target() { return &RichText_ColorAnimation::text; }
};

} // namespace NorvixGames::FlexAnimation
