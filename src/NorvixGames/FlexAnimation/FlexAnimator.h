#pragma once
#include <cstdint>

#include "NorvixGames/FlexAnimation/AnimationGroup.h"
#include "NorvixGames/FlexAnimation/AnimationTimeScale.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace NorvixGames::FlexAnimation {

// Plays its steps together on one clock: each step starts when the clock reaches its delay, so
// sequences and overlaps come from delays alone. A run ends with OnFinish, or with OnStop when
// Stop() ends it first (never both). Wait for the end by testing IsPlaying() once per frame.
class FlexAnimator : public Engine::Behaviour {
public:
    FlexAnimator() = default;
    // A copy has the same steps, settings and bound notices, and starts idle.
    FlexAnimator(const FlexAnimator& other);

    AnimationTimeScale TimeScale() const { return timeScale; }
    void SetTimeScale(AnimationTimeScale value) { timeScale = value; }
    AnimationGroup& Animations() { return animations; }
    const AnimationGroup& Animations() const { return animations; }
    float Speed() const { return speed; }
    // Editor data; kept at 0 or more.
    void SetSpeed(float value) { speed = value > 0.f ? value : 0.f; }

    Engine::NoticeList<> OnPlay;
    Engine::NoticeList<> OnPause;
    Engine::NoticeList<> OnContinue;
    Engine::NoticeList<> OnStop;
    Engine::NoticeList<> OnFinish;

    float PlayingDuration() const { return playingDuration; }
    float PlayingTime() const { return playingTime; }
    bool IsPlaying() const { return isPlaying; }
    bool IsPaused() const { return isPaused; }

    // Starts a run from time 0 whatever the current state; raises OnPlay before returning.
    void Play();
    // Ends the run where the targets stand; raises OnStop.
    void Stop();
    // Hold and release the clock (also on an idle animator).
    void Pause();
    void Continue();

private:
    template <class T>
    friend const Engine::ComponentType& Engine::ComponentTypeOf();

    void Update() override;
    void ResetAnimator();
    void FinishAnimator();

    AnimationTimeScale timeScale = AnimationTimeScale::deltaTime;
    AnimationGroup animations;
    float speed = 1.f;
    float playingDuration = 0.f;
    float playingTime = 0.f;
    bool isPlaying = false;
    bool isPaused = false;
    // Bumped by every Play() and Stop(), so a tick notices when a step's hook ended its run.
    uint32_t run = 0;
};

} // namespace NorvixGames::FlexAnimation
