/*
 * Guards a step's idle, playing and finished states: Play works only from idle, Stop returns to
 * idle, and a finished step needs Reset before it can play again.
 */
#include "NorvixGames/FlexAnimation/AnimationBase.h"

namespace NorvixGames::FlexAnimation {

void AnimationBase::Play() {
    if (isPlaying || isFinish) return;
    isPlaying = true;
    isFinish = false;
    // Called after the flags change, so the hook sees the new state.
    OnPlay();
}

void AnimationBase::Finish() {
    if (!isPlaying || isFinish) return;
    isPlaying = false;
    isFinish = true;
    OnFinish();
}

void AnimationBase::Stop() {
    if (!isPlaying || isFinish) return;
    isPlaying = false;
    isFinish = false;
    OnStop();
}

void AnimationBase::Reset() {
    isPlaying = false;
    isFinish = false;
}

} // namespace NorvixGames::FlexAnimation
