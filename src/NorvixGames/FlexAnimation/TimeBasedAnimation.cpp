/*
 * Passes eased progress to the derived step, but only while it is playing, unfinished and not
 * held.
 */
#include "NorvixGames/FlexAnimation/TimeBasedAnimation.h"

namespace NorvixGames::FlexAnimation {

void TimeBasedAnimation::Pause() {
    if (!IsPlaying() || IsFinish() || isPaused) return;
    isPaused = true;
    OnPause();
}

void TimeBasedAnimation::Continue() {
    // A call without a prior hold is ignored, so OnContinue() runs once per hold.
    if (!IsPlaying() || IsFinish() || !isPaused) return;
    isPaused = false;
    OnContinue();
}

void TimeBasedAnimation::SetProgress(float linearProgress) {
    if (!IsPlaying() || IsFinish() || isPaused) return;
    progress = ease.Evaluate(linearProgress);
    OnProgress(progress);
}

void TimeBasedAnimation::Reset() {
    // The last progress value is kept; only the hold is cleared here.
    AnimationBase::Reset();
    isPaused = false;
}

} // namespace NorvixGames::FlexAnimation
