#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Easing.h"

namespace Engine {

enum class LoopType { Restart, Yoyo };
// Fast turns the short way round; FastBeyond360 interpolates the Euler angles as numbers.
enum class RotateMode { Fast, FastBeyond360 };

namespace Detail {

// The state and timing of one tween, shared by the service and the handles. A tween plays its
// delay once, then `loops` cycles of `cycleDuration` seconds (-1: endless).
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float delay = 0.f;
    float duration = 0.f; // seconds, or units per second when speed-based
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool speedBased = false;
    bool snapping = false;
    std::shared_ptr<ObjectHandle> target;
    std::function<void()> onComplete, onUpdate, onKill;

    // State.
    bool paused = false;
    bool killed = false;
    bool completed = false;
    bool started = false;
    bool nested = false; // owned by a sequence, which drives it

    void SetTarget(const Object* object) { target = object ? object->Handle() : nullptr; }
    bool TargetGone() const { return target && !target->target; }
    bool IsInfinite() const { return loops < 0; }
    // Delay plus every cycle; for a tween placed in a sequence.
    float SpanInSequence() const { return delay + duration * static_cast<float>(loops < 1 ? 1 : loops); }

    // A top-level tween moves on by dt seconds of its clock.
    void Advance(float dt);
    // A tween in a sequence goes to `local` seconds after its place in the sequence (delay included).
    void SetLocalTime(float local);
    void Kill(bool complete);
    // Drops the callbacks and whatever the tween holds, once it is dead and no callback runs.
    virtual void Release();

protected:
    // Captures the start values.
    virtual void Startup() = 0;
    // Distance from the start to the end value, for speed-based timing.
    virtual float Distance() const { return 0.f; }
    // Applies eased progress p of cycle `cycle`.
    virtual void Apply(float p, int cycle) = 0;

    static void Invoke(const std::function<void()>& callback);

private:
    void Start();
    void Render(float pos);
    void ApplyCycle(int cycle, float linear);
    bool ReachedEnd() const;

    float delayElapsed = 0.f;
    float position = 0.f; // seconds played after the delay
    float cycleDuration = 0.f;
    int currentCycle = 0;
    float lastLocal = -1.f;
};

template <class V>
struct ValueOps;

template <>
struct ValueOps<float> {
    static float Lerp(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
    static float Distance(float a, float b) { return Mathf::Abs(b - a); }
    static float Snap(float v) { return Mathf::Round(v); }
};

template <>
struct ValueOps<Vector3> {
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
    static float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
    static Vector3 Snap(Vector3 v) { return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)}; }
};

template <>
struct ValueOps<Color> {
    static Color Lerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
    static float Distance(Color a, Color b) {
        Color d = b - a;
        return Mathf::Sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
    }
    static Color Snap(Color v) { return v; }
};

template <>
struct ValueOps<Quaternion> {
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }
    static float Distance(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }
    static Quaternion Snap(Quaternion v) { return v; }
};

// A value read at the start through a getter and written every update through a setter.
template <class V>
class ValueTweenCore : public TweenCore {
public:
    std::function<V()> getter;
    std::function<void(V)> setter;
    V start{};
    V end{};

    void Release() override {
        TweenCore::Release();
        getter = nullptr;
        setter = nullptr;
    }

protected:
    void Startup() override {
        if (getter) start = getter();
    }
    float Distance() const override { return ValueOps<V>::Distance(start, end); }
    void Apply(float p, int) override {
        if (!setter) return;
        V value = ValueOps<V>::Lerp(start, end, p);
        setter(snapping ? ValueOps<V>::Snap(value) : value);
    }
};

// Moves a position to an end point in `jumps` hops of height `power` above the straight path.
class JumpTweenCore : public TweenCore {
public:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    Vector3 start, end;
    float power = 0.f;
    int jumps = 1;

    void Release() override;

protected:
    void Startup() override;
    float Distance() const override { return Vector3::Distance(start, end); }
    void Apply(float p, int cycle) override;
};

// Shakes a value away from its start and back: `vibrato` swings, each fading out; elasticity
// (0..1) is how far a swing goes past the start the other way.
class PunchTweenCore : public TweenCore {
public:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    Vector3 start, punch;
    int vibrato = 10;
    float elasticity = 1.f;

    void Release() override;

protected:
    void Startup() override;
    void Apply(float p, int cycle) override;
};

// A timeline of tweens and callbacks.
class SequenceCore : public TweenCore {
public:
    struct Item {
        std::shared_ptr<TweenCore> tween;
        float start;
    };
    struct Callback {
        float time;
        std::function<void()> call;
    };

    // False (nothing added) once the sequence has started, or for a dead or already placed tween.
    bool Insert(float time, const std::shared_ptr<TweenCore>& tween);
    bool Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration, tween); }
    bool Join(const std::shared_ptr<TweenCore>& tween) { return Insert(lastStart, tween); }
    bool AppendInterval(float seconds);
    bool AppendCallback(std::function<void()> call);

    void Release() override;

protected:
    void Startup() override {}
    void Apply(float p, int cycle) override;

private:
    void MoveTo(float s);

    std::vector<Item> items;
    std::vector<Callback> callbacks;
    float lastStart = 0.f;
    float lastS = -1.f;
    int lastCycle = -1;
};

} // namespace Detail
} // namespace Engine
