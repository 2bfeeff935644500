#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/InstantFadeAnimationBase.h"
#include "engine/ui/CanvasGroup.h"

namespace NorvixGames::FlexAnimation {

// Sets the opacity of a UI element group at once. Without a target it does nothing.
class PanelGroup_InstantFadeAnimation : public InstantFadeAnimationBase {
public:
    Engine::Ref<Engine::CanvasGroup> panelGroup;

    static std::string_view MenuPath() { return "Instant Fade/Panel Group"; }
    std::string Title() const override;
    std::unique_ptr<AnimationBase> Clone() const override {
        return std::make_unique<PanelGroup_InstantFadeAnimation>(*this);
    }

protected:
    void SetFade(float value) override;
    float GetFade() const override;

private:
    std::string GetPanelGroupName() const { return TargetName(panelGroup); }
};

} // namespace NorvixGames::FlexAnimation
