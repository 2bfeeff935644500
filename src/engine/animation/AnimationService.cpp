/*
 * Keeps the list of enabled animators and advances each once per frame with the clock its update
 * mode selects. Animators join and leave through their own enable and disable calls.
 */
#include "engine/animation/AnimationService.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

AnimationService& AnimationService::Get() { return Runtime::Current().GetService<AnimationService>(); }

void AnimationService::OnLateFrame() {
    if (animators.empty()) return;
    float scaled = Time::DeltaTime();
    float unscaled = Time::UnscaledDeltaTime();
    for (Animator* a : animators) a->Advance(a->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
}

void AnimationService::Add(Animator* animator) {
    // A second entry would advance the animator twice a frame.
    if (std::find(animators.begin(), animators.end(), animator) == animators.end()) animators.push_back(animator);
}

void AnimationService::Remove(Animator* animator) {
    auto it = std::find(animators.begin(), animators.end(), animator);
    // The last entry fills the gap, so removal does not keep the order.
    if (it == animators.end()) return;
    *it = animators.back();
    animators.pop_back();
}

} // namespace Engine
