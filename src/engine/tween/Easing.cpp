/*
 * Maps clamped linear progress to eased progress through one switch, with shared helpers for the
 * power and bounce families. The In, Out and InOut forms of a family are one shape: Out is In
 * turned by 180 degrees, and InOut joins a half-size In to a half-size Out at t = 0.5. Nothing is
 * stored between calls, so a result depends on the arguments alone.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

constexpr float Pi = Mathf::PI;
constexpr float BackOvershoot = 1.70158f;
// Halving a curve for the InOut form would halve its dip too; the factor 1.525 widens the
// overshoot so the dip stays near 0.1, as in InBack.
constexpr float BackOvershootInOut = BackOvershoot * 1.525f;

// Four parabolas of the same steepness, each shifted to its own lowest point, which rises to 1 -
// 1/4, 1 - 1/16 and 1 - 1/64. For t = 0.5 the second applies: t becomes about -0.045 and the
// result is 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Power(float t, int n) {
    float r = 1.f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1.f - Power(1.f - t, n); }
// The factor 2^(n-1) brings the first half to exactly 0.5 at the middle, where the second takes
// over. With n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2.f, n - 1) * Power(t, n) : 1.f - Power(-2.f * t + 2.f, n) / 2.f;
}

} // namespace

float Easing::Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.f - std::cos(t * Pi / 2.f);
        case Ease::OutSine: return std::sin(t * Pi / 2.f);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1.f) / 2.f;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        // The power never reaches zero: at t = 0 it would still be 2^-10, about 0.001. The exact
        // end values are therefore returned directly, here and in the other exponential and
        // elastic cases.
        case Ease::InExpo: return t == 0.f ? 0.f : std::pow(2.f, 10.f * t - 10.f);
        case Ease::OutExpo: return t == 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo:
            if (t == 0.f || t == 1.f) return t;
            return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
        // The clamp above keeps the root's argument from going negative.
        case Ease::InCirc: return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc: return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                            : (std::sqrt(1.f - (-2.f * t + 2.f) * (-2.f * t + 2.f)) + 1.f) / 2.f;
        case Ease::InElastic:
            if (t == 0.f || t == 1.f) return t;
            return -std::pow(2.f, 10.f * t - 10.f) * std::sin((10.f * t - 10.75f) * (2.f * Pi / 3.f));
        case Ease::OutElastic:
            if (t == 0.f || t == 1.f) return t;
            return std::pow(2.f, -10.f * t) * std::sin((10.f * t - 0.75f) * (2.f * Pi / 3.f)) + 1.f;
        case Ease::InOutElastic: {
            if (t == 0.f || t == 1.f) return t;
            float s = std::sin((20.f * t - 11.125f) * (2.f * Pi / 4.5f));
            return t < 0.5f ? -(std::pow(2.f, 20.f * t - 10.f) * s) / 2.f
                            : std::pow(2.f, -20.f * t + 10.f) * s / 2.f + 1.f;
        }
        case Ease::InBack: return (BackOvershoot + 1.f) * t * t * t - BackOvershoot * t * t;
        case Ease::OutBack: {
            float u = t - 1.f;
            return 1.f + (BackOvershoot + 1.f) * u * u * u + BackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = BackOvershootInOut;
            return t < 0.5f ? (4.f * t * t * ((c + 1.f) * 2.f * t - c)) / 2.f
                            : ((2.f * t - 2.f) * (2.f * t - 2.f) * ((c + 1.f) * (t * 2.f - 2.f) + c) + 2.f) / 2.f;
        }
        case Ease::InBounce: return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
    }
    // Reached for a value outside the enumerators, which then eases linearly.
    return t;
}

} // namespace Engine
