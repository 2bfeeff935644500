#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/FadeAnimationBase.h"
#include "engine/ui/Text.h"

namespace NorvixGames::FlexAnimation {

// Fades a plain text over the step's duration. Without a target it does nothing.
class Text_FadeAnimation : public FadeAnimationBase {
public:
    Engine::Ref<Engine::Text> text;

    static std::string_view MenuPath() { return "Fade/Text"; }
    std::string Title() const override;
    std::unique_ptr<AnimationBase> Clone() const override {
        return std::make_unique<Text_FadeAnimation>(*this);
    }

protected:
    void SetAlpha(float value) override;
    float GetAlpha() const override;

private:
    std::string GetTextName() const { return TargetName(text); }
};

} // namespace NorvixGames::FlexAnimation
