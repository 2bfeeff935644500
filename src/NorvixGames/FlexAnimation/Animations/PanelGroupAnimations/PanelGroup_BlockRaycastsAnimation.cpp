/*
 * Passes `blockRaycasts` to the group whenever OnPlay() runs; the earlier setting is not
 * remembered here, so undoing it takes another step.
 */
#include "NorvixGames/FlexAnimation/Animations/PanelGroupAnimations/PanelGroup_BlockRaycastsAnimation.h"

namespace NorvixGames::FlexAnimation::PanelGroupAnimations {

std::string PanelGroup_BlockRaycastsAnimation::Title() const {
    return "Panel Group Block Raycasts (" + GetPanelGroupName() + ")";
}

void PanelGroup_BlockRaycastsAnimation::OnPlay() {
    if (panelGroup) panelGroup->SetBlocksRaycasts(blockRaycasts);
}

} // namespace NorvixGames::FlexAnimation::PanelGroupAnimations
