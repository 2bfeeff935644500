#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/ColorAnimationBase.h"
#include "engine/ui/Text.h"

namespace NorvixGames::FlexAnimation {

// Tints a plain text over the step's duration. Without a target it does nothing.
class Text_ColorAnimation : public ColorAnimationBase {
public:
    Engine::Ref<Engine::Text> text;

    static std::string_view MenuPath() { return "Color/Text"; }
    std::string Title() const override;
    std::unique_ptr<AnimationBase> Clone() const override {
        return std::make_unique<Text_ColorAnimation>(*this);
    }

protected:
    void SetColor(const Engine::Color& value) override;
    Engine::Color GetColor() const override;

private:
    std::string GetTextName() const { return TargetName(text); }
};

} // namespace NorvixGames::FlexAnimation
