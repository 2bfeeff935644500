/*
 * Binds the shared timed fade step to a plain text.
 */
#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/GraphicAnimations.h"
#include "engine/ui/Text.h"

namespace NorvixGames::FlexAnimation {

// Fades a plain text over the step's duration.
class Text_FadeAnimation : public GraphicFadeAnimation<Text_FadeAnimation> {
public:
    // May be left null: the template checks it on each access, so the step still runs its course
    // without changing anything.
    Engine::Ref<Engine::Text> text;

    static std::string_view MenuPath() { return "Fade/Text"; }
    static std::string TitlePrefix() { return "Text Fade ("; }
    static auto Target() { return &Text_FadeAnimation::text; }
};

} // namespace NorvixGames::FlexAnimation
