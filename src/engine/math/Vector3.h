/*
 * Supplies the float 3D vector together with the motion helpers built on it. Dot and Cross are the
 * base for angles, projection and rotation, while SqrMagnitude feeds lengths and equality.
 * Functions are stateless except that SmoothDamp reads and updates a velocity owned by the caller,
 * who must pass the same variable on each step. The header also completes Vector2 by defining its
 * constructor from Vector3.
 */
#pragma once
#include <ostream>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

// A declaration is enough for the reference parameter below, and it avoids a cycle with Vector4.h,
// which includes this header.
struct Vector4;

// 3D vector in the left-handed world: x right, y up, z forward.
// == is approximate: squared distance below 1e-10.
struct Vector3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0.f) : x(x), y(y), z(z) {}
    // Explicit, so a 2D value does not slip into 3D code unnoticed with z set to 0.
    explicit constexpr Vector3(Vector2 v, float z = 0.f) : x(v.x), y(v.y), z(z) {}
    // Drops w; defined in Vector4.h.
    explicit constexpr Vector3(const Vector4& v);

    static constexpr Vector3 Zero() { return {0.f, 0.f, 0.f}; }
    static constexpr Vector3 One() { return {1.f, 1.f, 1.f}; }
    static constexpr Vector3 Up() { return {0.f, 1.f, 0.f}; }
    static constexpr Vector3 Down() { return {0.f, -1.f, 0.f}; }
    static constexpr Vector3 Left() { return {-1.f, 0.f, 0.f}; }
    static constexpr Vector3 Right() { return {1.f, 0.f, 0.f}; }
    static constexpr Vector3 Forward() { return {0.f, 0.f, 1.f}; }
    static constexpr Vector3 Back() { return {0.f, 0.f, -1.f}; }

    float& operator[](int i) {
        switch (i) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: throw std::out_of_range("Invalid Vector3 index");
        }
    }
    float operator[](int i) const { return const_cast<Vector3&>(*this)[i]; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Detects NaN as well as infinity, which range comparisons on NaN would miss.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    // Unit vector, or zero when the length is below 1e-5.
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Zero();
    }
    void Normalize() { *this = Normalized(); }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    constexpr Vector3& operator*=(float d) { return *this = *this * d; }
    constexpr Vector3& operator/=(float d) { return *this = *this / d; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }
    friend constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Left-hand rule: Cross(Right, Up) == Forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // Swapping a and b flips the sign, and parallel inputs give zero. For Right and Up only
        // the last term is non-zero: 1 * 1 - 0 * 0 = 1, which is Forward.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        Vector3 d = target - current;
        float sq = d.SqrMagnitude();
        // Returning target itself ends the motion exactly on it, with no rounding residue, and
        // keeps sq = 0 away from the division.
        if (sq == 0.f || (maxDistanceDelta >= 0.f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        return current + d / std::sqrt(sq) * maxDistanceDelta;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sq = v.SqrMagnitude();
        if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
        return v;
    }
    // Unsigned angle in degrees, 0..180 (0 if either is zero).
    static float Angle(Vector3 from, Vector3 to) {
        // atan2 needs no unit inputs and stays accurate near 0 and 180 degrees, where acos of a
        // dot product loses precision.
        return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
    }
    // Angle in degrees, positive when the turn from -> to is clockwise looking along axis toward
    // the origin (the same sense as AngleAxis).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        Vector3 c = Cross(from, to);
        float angle = std::atan2(c.Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
        // The axis only picks the sign; the size is the full 3D angle, not one measured in the
        // plane across the axis. Forward to Right about Up has cross (0, 1, 0) and gives +90. A
        // cross product perpendicular to the axis counts as positive.
        return Dot(axis, c) < 0.f ? -angle : angle;
    }
    static constexpr Vector3 Project(Vector3 v, Vector3 onNormal) {
        // Dividing by the squared length lets onNormal have any length: (2, 3, 0) onto (0, 2, 0)
        // is 6 / 4 = 1.5 times it, or (0, 3, 0).
        float sq = Dot(onNormal, onNormal);
        if (sq < 1e-12f) return Zero();
        return onNormal * (Dot(v, onNormal) / sq);
    }
    // With a near-zero normal Project returns zero, so v comes back unchanged.
    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    static constexpr Vector3 Reflect(Vector3 inDirection, Vector3 inNormal) {
        return inDirection - 2.f * Dot(inNormal, inDirection) * inNormal;
    }

    // Critically damped spring towards target (see Mathf::SmoothDamp).
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float deltaTime, float maxSpeed = Mathf::Infinity) {
        // Written as a negation so that NaN is caught along with zero and negative steps;
        // currentVelocity is then left untouched.
        if (!(deltaTime > 0.f)) return current;
        // The lower bound keeps the division for omega finite.
        smoothTime = Mathf::Max(0.0001f, smoothTime);
        float omega = 2.f / smoothTime;
        float k = omega * deltaTime;
        // Approximates exp(-k) without calling exp. For k = 1 it gives 1 / 2.715 = 0.3683, against
        // 0.3679.
        float decay = 1.f / (1.f + k + 0.48f * k * k + 0.235f * k * k * k);
        Vector3 originalTo = target;
        // Limiting the offset limits the speed. With the default infinite maxSpeed the clamp has
        // no effect. The target is then shifted to match the shortened offset, which is why the
        // real one is saved first.
        Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
        target = current - change;
        // Has to use the incoming velocity, so it comes before the update on the next line.
        Vector3 temp = (currentVelocity + omega * change) * deltaTime;
        currentVelocity = (currentVelocity - omega * temp) * decay;
        Vector3 output = target + (change + temp) * decay;
        // A positive dot product means the output went past the real target. Snapping there and
        // clearing the velocity stops it from swinging back.
        if (Dot(originalTo - current, output - originalTo) > 0.f) {
            output = originalTo;
            currentVelocity = Zero();
        }
        return output;
    }

    // Turns current toward target by at most maxRadiansDelta and changes its length by at most
    // maxMagnitudeDelta.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
        float curLen = current.Magnitude();
        float tarLen = target.Magnitude();
        // A vector this short has no reliable direction to rotate, so the change is made in a
        // straight line instead.
        if (curLen < 1e-5f || tarLen < 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
        Vector3 from = current / curLen;
        Vector3 to = target / tarLen;
        float len = Mathf::MoveTowards(curLen, tarLen, maxMagnitudeDelta);
        float angle = std::atan2(Cross(from, to).Magnitude(), Dot(from, to));
        // Also handles vectors that already share a direction, for any non-negative limit, before
        // an axis is needed.
        if (angle <= maxRadiansDelta) return to * len;
        Vector3 axis = Cross(from, to);
        // For unit vectors the cross product has length sin(angle), which vanishes near 180
        // degrees. Right serves as helper unless from lies almost along x, where that cross
        // product would vanish too.
        if (axis.SqrMagnitude() < 1e-12f) {
            // Opposite directions: turn about any perpendicular axis.
            axis = Cross(from, Mathf::Abs(from.x) < 0.9f ? Right() : Up());
        }
        // The axis must have unit length or the sine term would be scaled. Forward towards Right
        // by 30 degrees uses axis (0, 1, 0) and gives (0.5, 0, 0.866).
        axis.Normalize();
        // Rodrigues' formula; axis is perpendicular to from.
        Vector3 dir = from * std::cos(maxRadiansDelta) + Cross(axis, from) * std::sin(maxRadiansDelta);
        return dir * len;
    }

    friend std::ostream& operator<<(std::ostream& os, Vector3 v) {
        return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
    }
};

// Placed here because it reads members of Vector3, which must be complete. Being constexpr makes
// it inline, so several source files can include it.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

}  // namespace Engine
