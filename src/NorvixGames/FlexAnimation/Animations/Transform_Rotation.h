/*
 * Binds the shared rotation animation to the world-space getter and setter, and supplies its menu
 * entry and heading text.
 */
#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/TransformAnimations.h"

namespace NorvixGames::FlexAnimation {

// Turns a transform's world rotation.
class Transform_Rotation : public TransformRotationAnimation<Transform_Rotation, &Engine::Transform::Rotation, &Engine::Transform::SetRotation> {
public:
    static std::string_view MenuPath() { return "Transform/Rotation"; }
    // The bracket is left open for the name that follows.
    static std::string TitlePrefix() { return "Transform Rotation ("; }
};

} // namespace NorvixGames::FlexAnimation
