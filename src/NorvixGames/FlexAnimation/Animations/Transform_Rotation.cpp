/*
 * Fixes the start and end world rotations when the step starts, then writes a blend of the two as
 * progress arrives.
 */
#include "NorvixGames/FlexAnimation/Animations/Transform_Rotation.h"

namespace NorvixGames::FlexAnimation {

std::string Transform_Rotation::Title() const { return "Transform Rotation (" + GetName() + ")"; }

void Transform_Rotation::OnPlay() {
    if (!transform) return;
    startRotation = transform->Rotation();
    Engine::Quaternion euler = Engine::Quaternion::Euler(rotation);
    // Right multiplication makes a relative turn follow the object's own starting axes, not the
    // world's.
    endRotation = relativeMode ? startRotation * euler : euler;
}

void Transform_Rotation::OnProgress(float progress) {
    if (transform) transform->SetRotation(Engine::Quaternion::Lerp(startRotation, endRotation, progress));
}

} // namespace NorvixGames::FlexAnimation
