/*
 * While the state on layer 0 is past its full length, picks an animation index in order or at
 * random and sets the animator's change trigger.
 */
#include "Project/Scripts/Uncategorized/AnimalController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Random.h"

namespace Project {

void AnimalController::Awake() { animator = GetComponent<Engine::Animator>(); }

void AnimalController::Update() {
    if (!animator) return;
    // Clears a trigger from an earlier frame that no transition consumed, so it cannot start a
    // second change later.
    animator->ResetTrigger(ChangeTrigger);
    if (animator->GetCurrentAnimatorStateInfo(0).NormalizedTime() <= 1.f) return;
    const int count = std::max(animationCount, 1);
    // In order, a count of 3 runs 0, 1, 2, 0.
    const int next = sequental ? (animator->GetInteger(AnimationParameter) + 1) % count
                               : Engine::Random::Range(0, count);
    animator->SetInteger(AnimationParameter, next);
    animator->SetTrigger(ChangeTrigger);
}

} // namespace Project
