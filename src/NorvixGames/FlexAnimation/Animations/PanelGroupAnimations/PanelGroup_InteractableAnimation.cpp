/*
 * Passes `interactable` to the panel group whenever OnPlay() runs and skips a null group; the
 * state before the call is not kept here.
 */
#include "NorvixGames/FlexAnimation/Animations/PanelGroupAnimations/PanelGroup_InteractableAnimation.h"

namespace NorvixGames::FlexAnimation::PanelGroupAnimations {

std::string PanelGroup_InteractableAnimation::Title() const {
    return "Panel Group Interactable (" + GetPanelGroupName() + ")";
}

void PanelGroup_InteractableAnimation::OnPlay() {
    if (panelGroup) panelGroup->SetInteractable(interactable);
}

} // namespace NorvixGames::FlexAnimation::PanelGroupAnimations
