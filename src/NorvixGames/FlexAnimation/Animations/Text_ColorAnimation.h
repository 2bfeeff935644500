/*
 * Binds the shared timed colour step to a plain text; the static members are called through
 * Derived at compile time, so they need no virtual declaration.
 */
#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/GraphicAnimations.h"
#include "engine/ui/Text.h"

namespace NorvixGames::FlexAnimation {

// Tints a plain text over the step's duration.
class Text_ColorAnimation : public GraphicColorAnimation<Text_ColorAnimation> {
public:
    Engine::Ref<Engine::Text> text;

    static std::string_view MenuPath() { return "Color/Text"; }
    static std::string TitlePrefix() { return "Text Color ("; }
    static auto Target() { return &Text_ColorAnimation::text; }
};

} // namespace NorvixGames::FlexAnimation
