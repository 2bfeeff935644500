#pragma once
#include <initializer_list>
#include <vector>

namespace Engine {

// One key of a curve: the value at a time and the slopes arriving at and leaving the key.
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value, float inTangent = 0.f, float outTangent = 0.f)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

// A keyframed curve evaluated as cubic Hermite segments between keys (the leaving key's out
// tangent, the arriving key's in tangent). Outside the keys the end values hold; the output itself
// is not clamped, so keys may overshoot. An infinite tangent makes its segment a step that holds the
// leaving key's value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    // Sorted by time.
    const std::vector<Keyframe>& Keys() const { return keys; }
    void SetKeys(std::vector<Keyframe> value);
    int Length() const { return static_cast<int>(keys.size()); }

    // A straight line through (t0, v0) and (t1, v1).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends: an S-shaped ease from (t0, v0) to (t1, v1).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    void Sort();

    std::vector<Keyframe> keys;
};

} // namespace Engine
