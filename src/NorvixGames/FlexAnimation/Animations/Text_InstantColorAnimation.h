#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/InstantColorAnimationBase.h"
#include "engine/ui/Text.h"

namespace NorvixGames::FlexAnimation {

// Sets the colour of a plain text at once. Without a target it does nothing.
class Text_InstantColorAnimation : public InstantColorAnimationBase {
public:
    Engine::Ref<Engine::Text> text;

    static std::string_view MenuPath() { return "Instant Color/Text"; }
    std::string Title() const override;
    std::unique_ptr<AnimationBase> Clone() const override {
        return std::make_unique<Text_InstantColorAnimation>(*this);
    }

protected:
    void SetColor(const Engine::Color& value) override;
    Engine::Color GetColor() const override;

private:
    std::string GetTextName() const { return TargetName(text); }
};

} // namespace NorvixGames::FlexAnimation
