/*
 * Turns elapsed time into a cycle number and eased progress, which the subclasses write out as
 * values. A top-level tween accumulates frame time in Advance; a placed one is told its time by
 * its sequence through SetLocalTime, and both end in Render, ApplyCycle and the virtual Apply.
 * Setters and callbacks run foreign code that may kill the tween, so the killed flag is read again
 * after such calls. Kill marks the tween dead, and Release later drops what it holds.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"

namespace Engine::Detail {

// A standard exception is logged here, so one failing callback does not stop the update of the
// other tweens.
void TweenCore::Invoke(const std::function<void()>& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

// Startup comes first because Distance needs the captured start value. At 5 units per second a
// distance of 10 gives a cycle of 2 seconds; a zero duration gives 0, which counts as finished at
// once.
void TweenCore::Start() {
    Startup();
    started = true;
    if (speedBased) cycleDuration = duration > 0.f ? Distance() / duration : 0.f;
    else cycleDuration = duration;
}

void TweenCore::Advance(float dt) {
    if (killed || paused) return;
    if (TargetGone()) {
        Kill(false);
        return;
    }
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        // Time beyond the delay is played, not lost: delay 0.5, elapsed 0.4 and dt 0.2 leave 0.1
        // to play.
        dt = delayElapsed - delay;
        delayElapsed = delay;
    }
    if (!started) Start();
    position += dt;
    // Keep the clock small for endless loops; an even number of cycles keeps the direction.
    if (IsInfinite() && cycleDuration > 0.f && position >= 2.f * cycleDuration)
        position = std::fmod(position, 2.f * cycleDuration);
    Render(position);
    if (killed) return;
    Invoke(onUpdate);
    if (killed || !ReachedEnd()) return;
    // Set before the callback, so a Kill(true) made inside it does not call onComplete again.
    completed = true;
    Invoke(onComplete);
    Kill(false);
}

// Time may run forwards or backwards here. Leaving the end clears `completed`, so onComplete can
// fire again on the next pass.
void TweenCore::SetLocalTime(float local) {
    if (killed) return;
    if (TargetGone()) {
        Kill(false);
        return;
    }
    if (local < delay) {
        // Before its place: back to the start values once it has played.
        if (started && lastLocal >= delay) {
            Render(0.f);
            completed = false;
        }
        lastLocal = -1.f;
        return;
    }
    float span = SpanInSequence();
    float t = std::min(local, span);
    // A finished tween is held at its span and stays quiet, so it does not overwrite a later tween
    // of the same property.
    if (t == lastLocal) return;
    if (!started) Start();
    lastLocal = t;
    Render(t - delay);
    if (killed) return;
    Invoke(onUpdate);
    bool atEnd = t >= span;
    if (atEnd && !completed) {
        completed = true;
        Invoke(onComplete);
    } else if (!atEnd) {
        completed = false;
    }
}

bool TweenCore::ReachedEnd() const {
    if (IsInfinite()) return false;
    return cycleDuration <= 0.f || position >= cycleDuration * static_cast<float>(loops < 1 ? 1 : loops);
}

// Past the last cycle the position is pinned to that cycle's end: with 2 cycles of 1 second,
// position 2 gives cycle 1 at progress 1, not cycle 2 at 0. Under Yoyo that is the start value
// again.
void TweenCore::Render(float pos) {
    int count = loops < 1 && !IsInfinite() ? 1 : loops;
    if (cycleDuration <= 0.f) {
        ApplyCycle(IsInfinite() ? 0 : count - 1, 1.f);
        return;
    }
    float whole = std::floor(pos / cycleDuration);
    int cycle = static_cast<int>(whole);
    float linear = (pos - whole * cycleDuration) / cycleDuration;
    if (!IsInfinite() && cycle >= count) {
        cycle = count - 1;
        linear = 1.f;
    }
    ApplyCycle(cycle, linear);
}

void TweenCore::ApplyCycle(int cycle, float linear) {
    currentCycle = cycle;
    bool backward = loopType == LoopType::Yoyo && cycle % 2 == 1;
    Apply(Easing::Evaluate(ease, backward ? 1.f - linear : linear), cycle);
}

// Completing starts a tween that has not begun, since the end needs its start values and cycle
// length. An endless tween jumps to the end of its current cycle.
void TweenCore::Kill(bool complete) {
    if (killed) return;
    if (complete && !completed) {
        if (!started) Start();
        int count = loops < 1 ? 1 : loops;
        ApplyCycle(IsInfinite() ? currentCycle : count - 1, 1.f);
        completed = true;
        if (killed) return;
        Invoke(onComplete);
        if (killed) return;
    }
    // Set before onKill, so a Kill from inside that callback returns at once.
    killed = true;
    Invoke(onKill);
}

// Handles may keep the core alive for long; clearing the callbacks frees their captures and breaks
// the cycle when one holds the tween's own handle.
void TweenCore::Release() {
    onComplete = nullptr;
    onUpdate = nullptr;
    onKill = nullptr;
    target.reset();
}

// ---- jump ------------------------------------------------------------------------------------

void JumpTweenCore::Startup() {
    if (getter) start = getter();
}

void JumpTweenCore::Apply(float p, int) {
    if (!setter) return;
    Vector3 value = Vector3::LerpUnclamped(start, end, p);
    int hops = jumps < 1 ? 1 : jumps;
    float along = Mathf::Clamp01(p) * static_cast<float>(hops);
    // The height 4u(1 - u) peaks at u = 0.5. With 2 jumps, p = 0.25 is the top of the first hop
    // and p = 0.5 touches the path. An ease that overshoots moves along the line without extra
    // height.
    float u = along - std::floor(along);
    if (along >= static_cast<float>(hops)) u = 0.f;
    value.y += power * 4.f * u * (1.f - u);
    setter(snapping ? ValueOps<Vector3>::Snap(value) : value);
}

void JumpTweenCore::Release() {
    TweenCore::Release();
    getter = nullptr;
    setter = nullptr;
}

// ---- punch -----------------------------------------------------------------------------------

void PunchTweenCore::Startup() {
    if (getter) start = getter();
}

void PunchTweenCore::Apply(float p, int) {
    if (!setter) return;
    p = Mathf::Clamp01(p);
    if (p >= 1.f) {
        setter(start);
        return;
    }
    float swings = static_cast<float>(vibrato < 1 ? 1 : vibrato);
    float wave = std::sin(2.f * Mathf::PI * swings * p);
    // With vibrato 1 and elasticity 0.5, p = 0.25 gives +0.75 of the punch and p = 0.75 gives -0.5
    // * 0.25 = -0.125.
    if (wave < 0.f) wave *= Mathf::Clamp01(elasticity);
    setter(start + punch * (wave * (1.f - p)));
}

void PunchTweenCore::Release() {
    TweenCore::Release();
    getter = nullptr;
    setter = nullptr;
}

// ---- sequence --------------------------------------------------------------------------------

bool SequenceCore::Insert(float time, const std::shared_ptr<TweenCore>& tween) {
    if (started || killed || !tween || tween.get() == this || tween->killed || tween->nested || tween->started) {
        Log::Warning("Tween not added: the sequence has started, or the tween is dead, playing or already placed.");
        return false;
    }
    if (tween->IsInfinite()) {
        Log::Warning("An endlessly looping tween plays one cycle in a sequence.");
        tween->loops = 1;
    }
    // The span is needed now, but the distance is unknown until the tween starts.
    if (tween->speedBased) {
        Log::Warning("A speed-based tween in a sequence takes its value as seconds.");
        tween->speedBased = false;
    }
    time = std::max(0.f, time);
    // From here the service skips the tween and drops it from its list, so it is not advanced
    // twice; `items` keeps it alive.
    tween->nested = true;
    items.push_back({tween, time});
    lastStart = time;
    duration = std::max(duration, time + tween->SpanInSequence());
    return true;
}

bool SequenceCore::AppendInterval(float seconds) {
    if (started || killed) return false;
    duration += std::max(0.f, seconds);
    return true;
}

bool SequenceCore::AppendCallback(std::function<void()> call) {
    if (started || killed) return false;
    callbacks.push_back({duration, std::move(call)});
    return true;
}

// On a cycle change the timeline first runs to the end it was heading for, so the remaining
// callbacks of a forward cycle still fire. With duration 2, a restart that lands at 0.2 moves to
// 2, 0 and then 0.2.
void SequenceCore::Apply(float p, int cycle) {
    float s = std::clamp(p * duration, 0.f, duration);
    if (lastCycle >= 0 && cycle != lastCycle) {
        // Finish the previous cycle where it was heading, then start over for a restart.
        bool previousBackward = loopType == LoopType::Yoyo && lastCycle % 2 == 1;
        MoveTo(previousBackward ? 0.f : duration);
        if (killed) return;
        if (loopType == LoopType::Restart) {
            MoveTo(0.f);
            // Below zero, so that callbacks at time 0 fire again.
            lastS = -1.f;
        }
    }
    lastCycle = cycle;
    MoveTo(s);
}

// Forward moves fire the callbacks in (from, s], after the items have moved; backward moves fire
// none. Items go back in reverse order, so of several tweens on one property the first placed
// writes last and its start value stands.
void SequenceCore::MoveTo(float s) {
    if (s >= lastS) {
        float from = lastS;
        lastS = s;
        for (size_t i = 0; i < items.size() && !killed; ++i) items[i].tween->SetLocalTime(s - items[i].start);
        for (size_t i = 0; i < callbacks.size() && !killed; ++i)
            if (callbacks[i].time > from && callbacks[i].time <= s) Invoke(callbacks[i].call);
    } else {
        lastS = s;
        for (size_t i = items.size(); i-- > 0 && !killed;) items[i].tween->SetLocalTime(s - items[i].start);
    }
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (auto& item : items) {
        // Makes handles to the placed tweens inactive too.
        item.tween->killed = true;
        item.tween->Release();
    }
    items.clear();
    callbacks.clear();
}

} // namespace Engine::Detail
