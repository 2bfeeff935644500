/*
 * Captures the start and end world positions when the step starts, then moves the transform
 * between them as progress arrives.
 */
#include "NorvixGames/FlexAnimation/Animations/Transform_Position.h"

namespace NorvixGames::FlexAnimation {

std::string Transform_Position::Title() const { return "Transform Position (" + GetName() + ")"; }

void Transform_Position::OnPlay() {
    if (!transform) return;
    startPosition = transform->Position();
    // Read once per start, so a relative replay moves on from wherever the transform then stands.
    endPosition = relativeMode ? startPosition + position : position;
}

void Transform_Position::OnProgress(float progress) {
    if (transform) transform->SetPosition(Engine::Vector3::Lerp(startPosition, endPosition, progress));
}

} // namespace NorvixGames::FlexAnimation
