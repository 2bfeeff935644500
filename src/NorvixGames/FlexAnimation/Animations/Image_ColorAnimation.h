#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/ColorAnimationBase.h"
#include "engine/ui/Image.h"

namespace NorvixGames::FlexAnimation {

// Tints an image over the step's duration. Without a target it does nothing.
class Image_ColorAnimation : public ColorAnimationBase {
public:
    Engine::Ref<Engine::Image> image;

    static std::string_view MenuPath() { return "Color/Image"; }
    std::string Title() const override;
    std::unique_ptr<AnimationBase> Clone() const override {
        return std::make_unique<Image_ColorAnimation>(*this);
    }

protected:
    void SetColor(const Engine::Color& value) override;
    Engine::Color GetColor() const override;

private:
    std::string GetImageName() const { return TargetName(image); }
};

} // namespace NorvixGames::FlexAnimation
