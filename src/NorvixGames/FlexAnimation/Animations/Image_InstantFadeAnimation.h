#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/InstantFadeAnimationBase.h"
#include "engine/ui/Image.h"

namespace NorvixGames::FlexAnimation {

// Sets the opacity of an image at once. Without a target it does nothing.
class Image_InstantFadeAnimation : public InstantFadeAnimationBase {
public:
    Engine::Ref<Engine::Image> image;

    static std::string_view MenuPath() { return "Instant Fade/Image"; }
    std::string Title() const override;
    std::unique_ptr<AnimationBase> Clone() const override {
        return std::make_unique<Image_InstantFadeAnimation>(*this);
    }

protected:
    void SetFade(float value) override;
    float GetFade() const override;

private:
    std::string GetImageName() const { return TargetName(image); }
};

} // namespace NorvixGames::FlexAnimation
