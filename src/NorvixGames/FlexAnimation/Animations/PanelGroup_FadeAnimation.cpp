/*
 * Fades a panel group through the group's own alpha, so no colour has to be read and rewritten; a
 * null group reads as 0.
 */
#include "NorvixGames/FlexAnimation/Animations/PanelGroup_FadeAnimation.h"

namespace NorvixGames::FlexAnimation {

std::string PanelGroup_FadeAnimation::Title() const {
    return "PanelGroup Fade (" + GetPanelGroupName() + ")";
}

void PanelGroup_FadeAnimation::SetAlpha(float value) {
    if (panelGroup) panelGroup->SetAlpha(value);
}

float PanelGroup_FadeAnimation::GetAlpha() const {
    return panelGroup ? panelGroup->Alpha() : 0.f;
}

} // namespace NorvixGames::FlexAnimation
