#pragma once
#include <string>

#include "engine/tween/Tween.h"

namespace Engine {
class Animator;
}

namespace NorvixGames::Utilities {

class TweenExtensions {
public:
    // Drives the weight of the animator's layer named `layerName` from its current value to
    // `endValue` over `duration` seconds; the tween is targeted at the animator and dies with it.
    static Engine::Tween TweenLayerWeight(Engine::Animator* animator, const std::string& layerName, float endValue,
                                          float duration, bool snapping = false);
};

} // namespace NorvixGames::Utilities
