/*
 * Fixes the start and end local rotations when the step starts, then writes a blend of the two at
 * each progress value.
 */
#include "NorvixGames/FlexAnimation/Animations/Transform_LocalRotation.h"

namespace NorvixGames::FlexAnimation {

std::string Transform_LocalRotation::Title() const { return "Transform Local Rotation (" + GetName() + ")"; }

void Transform_LocalRotation::OnPlay() {
    if (!transform) return;
    startRotation = transform->LocalRotation();
    Engine::Quaternion euler = Engine::Quaternion::Euler(rotation);
    // The relative turn is multiplied on the right, so it happens about the starting rotation's
    // own axes.
    endRotation = relativeMode ? startRotation * euler : euler;
}

void Transform_LocalRotation::OnProgress(float progress) {
    if (transform) transform->SetLocalRotation(Engine::Quaternion::Lerp(startRotation, endRotation, progress));
}

} // namespace NorvixGames::FlexAnimation
