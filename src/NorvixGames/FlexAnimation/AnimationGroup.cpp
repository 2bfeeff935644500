/*
 * Copies, looks up and walks a list of owned steps, in which null slots keep their index.
 */
#include "NorvixGames/FlexAnimation/AnimationGroup.h"

#include <algorithm>
#include <stdexcept>

namespace NorvixGames::FlexAnimation {

AnimationGroup::AnimationGroup(const AnimationGroup& other) {
    animations.reserve(other.animations.size());
    // Null slots are copied as null, so indices match the source.
    for (auto& step : other.animations) animations.push_back(step ? step->Clone() : nullptr);
}

AnimationGroup& AnimationGroup::operator=(const AnimationGroup& other) {
    if (this != &other) {
        // The copy is complete before the old steps are dropped, so a Clone that throws leaves
        // this group unchanged.
        AnimationGroup copy(other);
        animations = std::move(copy.animations);
    }
    return *this;
}

AnimationBase* AnimationGroup::GetAnimation(int index) const {
    if (index < 0 || index >= AnimationCount()) throw std::out_of_range("Animation index out of range");
    // Null for an empty slot; the group keeps ownership.
    return animations[static_cast<size_t>(index)].get();
}

void AnimationGroup::ForEachAll(const std::function<void(AnimationBase*)>& action) const {
    if (!action) return;
    // The index and the reread size let an action append steps during the walk; those are visited
    // too.
    for (size_t i = 0; i < animations.size(); ++i)
        if (auto* step = animations[i].get()) action(step);
}

float AnimationGroup::GetDuration() const {
    float duration = 0.f;
    // The maximum, not the sum, because each total already includes its delay: totals of 1.5 and 4
    // give 4.
    for (auto& step : animations)
        if (step) duration = std::max(duration, step->GetTotalDuration());
    return duration;
}

} // namespace NorvixGames::FlexAnimation
