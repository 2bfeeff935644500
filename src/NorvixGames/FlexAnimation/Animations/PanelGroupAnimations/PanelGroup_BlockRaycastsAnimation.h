#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/AnimationBase.h"
#include "engine/ui/CanvasGroup.h"

namespace NorvixGames::FlexAnimation::PanelGroupAnimations {

// Sets whether a UI element group blocks pointer raycasts when the clock reaches the delay.
// Without a target it does nothing.
class PanelGroup_BlockRaycastsAnimation : public AnimationBase {
public:
    bool blockRaycasts = false;
    Engine::Ref<Engine::CanvasGroup> panelGroup;

    static std::string_view MenuPath() { return "Panel Group/Block Raycasts"; }
    std::string Title() const override;
    std::unique_ptr<AnimationBase> Clone() const override {
        return std::make_unique<PanelGroup_BlockRaycastsAnimation>(*this);
    }

protected:
    void OnPlay() override;

private:
    std::string GetPanelGroupName() const { return TargetName(panelGroup); }
};

} // namespace NorvixGames::FlexAnimation::PanelGroupAnimations
