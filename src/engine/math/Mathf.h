#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {

// Scalar helpers. Angles are degrees unless the name says otherwise; the trigonometric
// functions (Sin, Cos, Atan2, ...) take and return radians.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.f;
    static constexpr float Rad2Deg = 180.f / PI;
    // Smallest positive float (a denormal), not a tolerance.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Abs(float f) { return f < 0.f ? -f : f; }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.f ? 1.f : -1.f; }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.f;
    }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float rad) { return std::sin(rad); }
    static float Cos(float rad) { return std::cos(rad); }
    static float Tan(float rad) { return std::tan(rad); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halves round to the even neighbour: Round(2.5) == 2, Round(3.5) == 4, Round(-2.5) == -2.
    // Independent of the floating-point rounding mode.
    static float Round(float f) {
        if (!std::isfinite(f)) return f;
        float lower = std::floor(f);
        float diff = f - lower;  // exact for floats
        if (diff < 0.5f) return lower;
        if (diff > 0.5f) return lower + 1.f;
        return std::fmod(lower, 2.f) == 0.f ? lower : lower + 1.f;
    }
    // Values beyond the int range (infinities included) clamp to its ends; NaN, which has no int,
    // gives 0. A plain cast would be undefined for all of them.
    static int FloorToInt(float f) { return ToIntClamped(std::floor(f)); }
    static int CeilToInt(float f) { return ToIntClamped(std::ceil(f)); }
    static int RoundToInt(float f) { return ToIntClamped(Round(f)); }
    static int ToIntClamped(double whole) {
        if (std::isnan(whole)) return 0;
        if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
        if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
        return static_cast<int>(whole);
    }

    // Wraps t into [0, length).
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.f, length);
    }
    // Goes 0 -> length -> 0 as t grows.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.f);
        return length - Abs(t - length);
    }
    // Shortest signed difference target - current, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.f);
        if (delta > 180.f) delta -= 360.f;
        return delta;
    }
    // Lerp along the shortest way around the circle.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }

    // Hermite ease between from and to; t is clamped.
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.f * t * t * t + 3.f * t * t;
        return to * t + from * (1.f - t);
    }

    // Critically damped spring towards target; currentVelocity carries over between calls.
    // A zero or negative deltaTime leaves current and velocity as they are.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float deltaTime, float maxSpeed = Infinity) {
        if (!(deltaTime > 0.f)) return current;
        smoothTime = Max(0.0001f, smoothTime);
        float omega = 2.f / smoothTime;
        float k = omega * deltaTime;
        float decay = 1.f / (1.f + k + 0.48f * k * k + 0.235f * k * k * k);
        float originalTo = target;
        float maxChange = maxSpeed * smoothTime;
        float change = Clamp(current - target, -maxChange, maxChange);
        target = current - change;
        float temp = (currentVelocity + omega * change) * deltaTime;
        currentVelocity = (currentVelocity - omega * temp) * decay;
        float output = target + (change + temp) * decay;
        if ((originalTo - current > 0.f) == (output > originalTo)) {
            output = originalTo;
            currentVelocity = 0.f;
        }
        return output;
    }

    // Relative compare for floats of any magnitude.
    static constexpr bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.f);
    }

    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // Smallest power of two >= value (1 for value <= 1); valid up to 2^30.
    static constexpr int NextPowerOfTwo(int value) {
        if (value <= 1) return 1;
        std::uint32_t v = static_cast<std::uint32_t>(value) - 1u;
        v |= v >> 1;
        v |= v >> 2;
        v |= v >> 4;
        v |= v >> 8;
        v |= v >> 16;
        return static_cast<int>(v + 1u);
    }
    // Nearest power of two; a tie goes to the larger one.
    static constexpr int ClosestPowerOfTwo(int value) {
        if (value <= 1) return 1;
        int next = NextPowerOfTwo(value);
        int prev = next >> 1;
        return (value - prev < next - value) ? prev : next;
    }
};

}  // namespace Engine
