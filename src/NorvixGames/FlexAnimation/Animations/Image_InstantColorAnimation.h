#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/InstantColorAnimationBase.h"
#include "engine/ui/Image.h"

namespace NorvixGames::FlexAnimation {

// Sets the colour of an image at once. Without a target it does nothing.
class Image_InstantColorAnimation : public InstantColorAnimationBase {
public:
    Engine::Ref<Engine::Image> image;

    static std::string_view MenuPath() { return "Instant Color/Image"; }
    std::string Title() const override;
    std::unique_ptr<AnimationBase> Clone() const override {
        return std::make_unique<Image_InstantColorAnimation>(*this);
    }

protected:
    void SetColor(const Engine::Color& value) override;
    Engine::Color GetColor() const override;

private:
    std::string GetImageName() const { return TargetName(image); }
};

} // namespace NorvixGames::FlexAnimation
