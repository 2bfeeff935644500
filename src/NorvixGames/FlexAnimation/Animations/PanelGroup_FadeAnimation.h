#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/FadeAnimationBase.h"
#include "engine/ui/CanvasGroup.h"

namespace NorvixGames::FlexAnimation {

// Fades a UI element group over the step's duration. Without a target it does nothing.
class PanelGroup_FadeAnimation : public FadeAnimationBase {
public:
    Engine::Ref<Engine::CanvasGroup> panelGroup;

    static std::string_view MenuPath() { return "Fade/Panel Group"; }
    std::string Title() const override;
    std::unique_ptr<AnimationBase> Clone() const override {
        return std::make_unique<PanelGroup_FadeAnimation>(*this);
    }

protected:
    void SetAlpha(float value) override;
    float GetAlpha() const override;

private:
    std::string GetPanelGroupName() const { return TargetName(panelGroup); }
};

} // namespace NorvixGames::FlexAnimation
