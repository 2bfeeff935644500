/*
 * Binds the shared position animation to the world-space getter and setter, and supplies its menu
 * entry and heading text.
 */
#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/TransformAnimations.h"

namespace NorvixGames::FlexAnimation {

// Moves a transform's world position.
class Transform_Position : public TransformPositionAnimation<Transform_Position, &Engine::Transform::Position, &Engine::Transform::SetPosition> {
public:
    static std::string_view MenuPath() { return "Transform/Position"; }
    // The bracket is left open for the name that follows.
    static std::string TitlePrefix() { return "Transform Position ("; }
};

} // namespace NorvixGames::FlexAnimation
