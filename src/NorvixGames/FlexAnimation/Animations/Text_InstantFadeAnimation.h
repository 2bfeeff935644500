#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/InstantFadeAnimationBase.h"
#include "engine/ui/Text.h"

namespace NorvixGames::FlexAnimation {

// Sets the opacity of a plain text at once. Without a target it does nothing.
class Text_InstantFadeAnimation : public InstantFadeAnimationBase {
public:
    Engine::Ref<Engine::Text> text;

    static std::string_view MenuPath() { return "Instant Fade/Text"; }
    std::string Title() const override;
    std::unique_ptr<AnimationBase> Clone() const override {
        return std::make_unique<Text_InstantFadeAnimation>(*this);
    }

protected:
    void SetFade(float value) override;
    float GetFade() const override;

private:
    std::string GetTextName() const { return TargetName(text); }
};

} // namespace NorvixGames::FlexAnimation
