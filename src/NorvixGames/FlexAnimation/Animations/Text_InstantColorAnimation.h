/*
 * Binds the set-once colour step to a plain text.
 */
#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/GraphicAnimations.h"
#include "engine/ui/Text.h"

namespace NorvixGames::FlexAnimation {

// Sets the colour of a plain text at once.
class Text_InstantColorAnimation : public GraphicInstantColorAnimation<Text_InstantColorAnimation> {
public:
    Engine::Ref<Engine::Text> text;

    // Returning a view is sound because it refers to a string literal, which lives as long as the
    // program; a temporary string would leave it dangling.
    static std::string_view MenuPath() { return "Instant Color/Text"; }
    static std::string TitlePrefix() { return "Text Instant Color ("; }
    static auto Target() { return &Text_InstantColorAnimation::text; }
};

} // namespace NorvixGames::FlexAnimation
