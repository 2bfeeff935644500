/*
 * Binds the set-once fade step to a plain text.
 */
#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/GraphicAnimations.h"
#include "engine/ui/Text.h"

namespace NorvixGames::FlexAnimation {

// Sets the opacity of a plain text at once.
class Text_InstantFadeAnimation : public GraphicInstantFadeAnimation<Text_InstantFadeAnimation> {
public:
    Engine::Ref<Engine::Text> text;

    static std::string_view MenuPath() { return "Instant Fade/Text"; }
    static std::string TitlePrefix() { return "Text Instant Fade ("; }
    // Renaming or adding a target field means changing this too, as the template finds the text by
    // this pointer and not by its name.
    static auto Target() { return &Text_InstantFadeAnimation::text; }
};

} // namespace NorvixGames::FlexAnimation
