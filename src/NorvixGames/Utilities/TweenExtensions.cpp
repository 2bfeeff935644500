/*
 * Builds a tween from a getter and a setter that reach one animator layer, whose index is looked
 * up once, at creation.
 */
#include "NorvixGames/Utilities/TweenExtensions.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"

namespace NorvixGames::Utilities {

Engine::Tween TweenExtensions::TweenLayerWeight(Engine::Animator* animator, const std::string& layerName,
                                                float endValue, float duration, bool snapping) {
    Engine::Ref<Engine::Animator> target(animator);
    int layer = animator->GetLayerIndex(layerName);
    // Both closures hold a Ref and test it at each call, so a call after the animator is gone
    // reads 0 or writes nothing.
    auto getter = [target, layer] { return target ? target->GetLayerWeight(layer) : 0.f; };
    auto setter = [target, layer](float weight) {
        if (target) target->SetLayerWeight(layer, weight);
    };
    Engine::Tween tween = Engine::Tweens::To(getter, setter, endValue, duration);
    tween.SetSnapping(snapping).SetTarget(animator);
    return tween;
}

} // namespace NorvixGames::Utilities
