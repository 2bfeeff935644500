/*
 * Captures the start and end local positions when the step starts, then writes the point between
 * them at each progress value.
 */
#include "NorvixGames/FlexAnimation/Animations/Transform_LocalPosition.h"

namespace NorvixGames::FlexAnimation {

std::string Transform_LocalPosition::Title() const { return "Transform Local Position (" + GetName() + ")"; }

void Transform_LocalPosition::OnPlay() {
    if (!transform) return;
    startPosition = transform->LocalPosition();
    // Relative: start (1,0,0) with position (0,2,0) ends at (1,2,0); otherwise it ends at (0,2,0).
    endPosition = relativeMode ? startPosition + position : position;
}

void Transform_LocalPosition::OnProgress(float progress) {
    if (transform) transform->SetLocalPosition(Engine::Vector3::Lerp(startPosition, endPosition, progress));
}

} // namespace NorvixGames::FlexAnimation
