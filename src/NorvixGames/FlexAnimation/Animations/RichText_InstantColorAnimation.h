#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/GraphicAnimations.h"
#include "engine/ui/RichText.h"

namespace NorvixGames::FlexAnimation {

// Sets the colour of a rich text element at once.
class RichText_InstantColorAnimation : public GraphicInstantColorAnimation<RichText_InstantColorAnimation> {
public:
    Engine::Ref<Engine::RichText> text;

    static std::string_view MenuPath() { return "Instant Color/Rich Text"; }
    static std::string TitlePrefix() { return "Rich Text Instant Color ("; }
    static auto Target() { return &RichText_InstantColorAnimation::text; }
};

} // namespace NorvixGames::FlexAnimation
