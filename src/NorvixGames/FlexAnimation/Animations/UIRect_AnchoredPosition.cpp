/*
 * Captures the start and end anchored positions of a UI rectangle when the step starts, then
 * writes the point between them as progress arrives.
 */
#include "NorvixGames/FlexAnimation/Animations/UIRect_AnchoredPosition.h"

namespace NorvixGames::FlexAnimation {

std::string UIRect_AnchoredPosition::Title() const { return "UIRect Position (" + GetName() + ")"; }

void UIRect_AnchoredPosition::OnPlay() {
    if (!uiRect) return;
    startPosition = uiRect->AnchoredPosition3D();
    // In relative mode the offset adds to the position just read.
    endPosition = relativeMode ? startPosition + position : position;
}

void UIRect_AnchoredPosition::OnProgress(float progress) {
    if (uiRect) uiRect->SetAnchoredPosition3D(Engine::Vector3::Lerp(startPosition, endPosition, progress));
}

} // namespace NorvixGames::FlexAnimation
