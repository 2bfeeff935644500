/*
 * Binds the shared position animation to the local-space getter and setter, and supplies its menu
 * entry and heading text.
 */
#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/TransformAnimations.h"

namespace NorvixGames::FlexAnimation {

// Moves a transform's local position.
class Transform_LocalPosition : public TransformPositionAnimation<Transform_LocalPosition, &Engine::Transform::LocalPosition, &Engine::Transform::SetLocalPosition> {
public:
    static std::string_view MenuPath() { return "Transform/Local Position"; }
    // The bracket is left open, to be closed after the name.
    static std::string TitlePrefix() { return "Transform Local Position ("; }
};

} // namespace NorvixGames::FlexAnimation
