#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/FadeAnimationBase.h"
#include "engine/ui/Image.h"

namespace NorvixGames::FlexAnimation {

// Fades an image over the step's duration. Without a target it does nothing.
class Image_FadeAnimation : public FadeAnimationBase {
public:
    Engine::Ref<Engine::Image> image;

    static std::string_view MenuPath() { return "Fade/Image"; }
    std::string Title() const override;
    std::unique_ptr<AnimationBase> Clone() const override {
        return std::make_unique<Image_FadeAnimation>(*this);
    }

protected:
    void SetAlpha(float value) override;
    float GetAlpha() const override;

private:
    std::string GetImageName() const { return TargetName(image); }
};

} // namespace NorvixGames::FlexAnimation
