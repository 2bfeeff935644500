/*
 * Sets a panel group's own alpha in one write, leaving its graphics' colours untouched by this
 * code; a null group is skipped and reads as 0.
 */
#include "NorvixGames/FlexAnimation/Animations/PanelGroup_InstantFadeAnimation.h"

namespace NorvixGames::FlexAnimation {

std::string PanelGroup_InstantFadeAnimation::Title() const {
    return "PanelGroup Instant Fade (" + GetPanelGroupName() + ")";
}

void PanelGroup_InstantFadeAnimation::SetFade(float value) {
    if (panelGroup) panelGroup->SetAlpha(value);
}

float PanelGroup_InstantFadeAnimation::GetFade() const {
    return panelGroup ? panelGroup->Alpha() : 0.f;
}

} // namespace NorvixGames::FlexAnimation
