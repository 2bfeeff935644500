#pragma once
#include <memory>
#include <string>

#include "NorvixGames/FlexAnimation/IAnimation.h"
#include "engine/core/Object.h"

namespace NorvixGames::FlexAnimation {

// One step of an animator: it starts when the animator's clock reaches its delay. Steps are plain
// scene data held by their animator; targets are weak references they do not own.
class AnimationBase : public IAnimation {
public:
    AnimationBase() = default;
    AnimationBase(const AnimationBase&) = default;
    AnimationBase& operator=(const AnimationBase&) = delete;

    // Copy of the step with its concrete kind (animators are copied with their steps).
    virtual std::unique_ptr<AnimationBase> Clone() const = 0;

    float Delay() const { return delay; }
    // Editor data; kept at 0 or more.
    void SetDelay(float value) { delay = value > 0.f ? value : 0.f; }
    bool IsPlaying() const { return isPlaying; }
    bool IsFinish() const { return isFinish; }

    virtual float GetTotalDuration() const { return delay; }

    void Play();
    void Stop();
    void Finish();
    // Back to idle without hooks; time-based steps also drop their hold.
    virtual void Reset();

protected:
    virtual void OnPlay() {}
    virtual void OnStop() {}
    virtual void OnFinish() {}

    // The target's name for titles, "none" without a target.
    template <class T>
    static std::string TargetName(const Engine::Ref<T>& target) {
        if (T* object = target.Get()) return object->Name();
        return "none";
    }

private:
    float delay = 0.f;
    bool isPlaying = false;
    bool isFinish = false;
};

} // namespace NorvixGames::FlexAnimation
