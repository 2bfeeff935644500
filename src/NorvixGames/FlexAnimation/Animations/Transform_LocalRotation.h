/*
 * Binds the shared rotation animation to the local-space getter and setter, and supplies its menu
 * entry and heading text.
 */
#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/Animations/TransformAnimations.h"

namespace NorvixGames::FlexAnimation {

// Turns a transform's local rotation.
class Transform_LocalRotation : public TransformRotationAnimation<Transform_LocalRotation, &Engine::Transform::LocalRotation, &Engine::Transform::SetLocalRotation> {
public:
    static std::string_view MenuPath() { return "Transform/Local Rotation"; }
    // The bracket is left open, to be closed after the name.
    static std::string TitlePrefix() { return "Transform Local Rotation ("; }
};

} // namespace NorvixGames::FlexAnimation
