/*
 * Advances one shared clock and drives every unfinished step from it. Play() resets the steps and
 * clock before the run begins, and Update() then starts, progresses and finishes each step by
 * comparing the clock with its delay and total duration. The run counter lets Update() see that a
 * hook called Play() or Stop() in the middle of a tick.
 */
#include "NorvixGames/FlexAnimation/FlexAnimator.h"

#include "NorvixGames/FlexAnimation/TimeBasedAnimation.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace NorvixGames::FlexAnimation {

FlexAnimator::FlexAnimator(const FlexAnimator& other)
    : Behaviour(other),
      OnPlay(other.OnPlay),
      OnPause(other.OnPause),
      OnContinue(other.OnContinue),
      OnStop(other.OnStop),
      OnFinish(other.OnFinish),
      timeScale(other.timeScale),
      animations(other.animations),
      speed(other.speed) {
    // The copied steps may carry the state of a run in progress, while the clock and flags here
    // start at their defaults.
    animations.ForEachAll([](AnimationBase* step) { step->Reset(); });
}

void FlexAnimator::ResetAnimator() {
    animations.ForEachAll([](AnimationBase* step) { step->Reset(); });
    isPlaying = false;
    isPaused = false;
    playingDuration = 0.f;
    playingTime = 0.f;
}

void FlexAnimator::Play() {
    // Also clears a hold, so Play() on a paused animator runs at once.
    ResetAnimator();
    ++run;
    playingDuration = animations.GetDuration();
    isPlaying = true;
    OnPlay.Invoke();
}

void FlexAnimator::Stop() {
    ++run;
    animations.ForEachAll([](AnimationBase* step) { step->Stop(); });
    ResetAnimator();
    OnStop.Invoke();
}

void FlexAnimator::Pause() {
    animations.ForEach<TimeBasedAnimation>([](TimeBasedAnimation* step) { step->Pause(); });
    isPaused = true;
    OnPause.Invoke();
}

void FlexAnimator::Continue() {
    animations.ForEach<TimeBasedAnimation>([](TimeBasedAnimation* step) { step->Continue(); });
    isPaused = false;
    OnContinue.Invoke();
}

void FlexAnimator::FinishAnimator() {
    // The reset comes before the notice, so listeners find the animator idle and may call Play()
    // from it.
    ResetAnimator();
    OnFinish.Invoke();
}

void FlexAnimator::Update() {
    if (!isPlaying || isPaused) return;

    float step = timeScale == AnimationTimeScale::unscaledDeltaTime ? Engine::Time::UnscaledDeltaTime()
                                                                    : Engine::Time::DeltaTime();
    // Speed scales the clock, not the steps: a 0.1 s frame at speed 2 adds 0.2.
    playingTime += step * speed;

    // A hook may replay or stop this animator; the rest of this tick then belongs to a run that
    // is over.
    const uint32_t thisRun = run;
    for (int i = 0; i < animations.AnimationCount(); ++i) {
        AnimationBase* animation = animations.GetAnimation(i);
        if (!animation || animation->IsFinish()) continue;

        float delay = animation->Delay();
        if (playingTime >= delay) {
            animation->Play();
            if (run != thisRun) return;
        }
        float total = animation->GetTotalDuration();
        if (auto* timed = dynamic_cast<TimeBasedAnimation*>(animation)) {
            // With delay 1 and total 3, a clock of 2 gives 0.5. Equal delay and total would divide
            // by zero, hence the fixed 0.
            float linear = delay == total ? 0.f : Engine::Mathf::Clamp01((playingTime - delay) / (total - delay));
            timed->SetProgress(linear);
            if (run != thisRun) return;
        }
        // Finishing comes after the progress call, because a finished step ignores SetProgress()
        // and would miss its last value.
        if (playingTime >= total) {
            animation->Finish();
            if (run != thisRun) return;
        }
    }

    if (playingDuration <= playingTime) FinishAnimator();
}

} // namespace NorvixGames::FlexAnimation
