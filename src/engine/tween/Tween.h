#pragma once
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

class Object;

// A handle to a running tween, made by Tweens. The tween itself belongs to the tween service;
// a handle of a finished or killed tween (or an empty one) reads as inactive and ignores every
// call. Setters return the handle for chaining: Tweens::Move(t, p, 1).SetEase(Ease::Linear).
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::TweenCore> core) : core(std::move(core)) {}

    // Not finished and not killed.
    bool IsActive() const { return core && !core->killed; }
    // Active and not paused (also while waiting out its delay).
    bool IsPlaying() const { return IsActive() && !core->paused; }

    Tween& SetEase(Ease ease);
    // Number of cycles (-1: endless); Restart jumps back to the start, Yoyo plays back and forth.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // The duration is read as units (metres, degrees, ...) per second.
    Tween& SetSpeedBased(bool speedBased = true);
    // Plays on real time, unaffected by the time scale.
    Tween& SetUnscaledTime(bool unscaled = true);
    // Values are rounded to whole numbers.
    Tween& SetSnapping(bool snapping = true);
    // The tween dies with this object; null unbinds it.
    Tween& SetTarget(const Object* target);

    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    // Last call of every tween: after completing, on a kill, or when its target died.
    Tween& OnKill(std::function<void()> callback);

    void Pause();
    void Play();
    // In place, or after jumping to the end value and calling OnComplete.
    void Kill(bool complete = false);

    // co_await tween.WaitForCompletion(): until it finishes or is killed.
    WaitUntil WaitForCompletion() const;

    const std::shared_ptr<Detail::TweenCore>& Core() const { return core; }
    friend bool operator==(const Tween& a, const Tween& b) { return a.core == b.core; }

protected:
    bool Editable() const { return core && !core->killed; }

    std::shared_ptr<Detail::TweenCore> core;
};

} // namespace Engine
