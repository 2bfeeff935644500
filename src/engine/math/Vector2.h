/*
 * Supplies the float 2D vector as a small value type: operands are taken by copy and results come
 * back as new vectors. Apart from direct writes to the fields, an object changes through the
 * compound assignments, Normalize and the writable index. Lengths are derived from SqrMagnitude,
 * and steps that only compare lengths stay on the squared value to skip the root. Angles are
 * computed in radians and leave in degrees.
 */
#pragma once
#include <ostream>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace Engine {

// Declared but not included, because Vector3.h includes this header and the two would form a
// cycle. Code that converts from Vector3 needs Vector3.h for the constructor's body.
struct Vector3;

// 2D vector (x right, y up). == is approximate: squared distance below 1e-10.
struct Vector2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    // Drops z; defined in Vector3.h.
    explicit constexpr Vector2(const Vector3& v);

    static constexpr Vector2 Zero() { return {0.f, 0.f}; }
    static constexpr Vector2 One() { return {1.f, 1.f}; }
    static constexpr Vector2 Up() { return {0.f, 1.f}; }
    static constexpr Vector2 Down() { return {0.f, -1.f}; }
    static constexpr Vector2 Left() { return {-1.f, 0.f}; }
    static constexpr Vector2 Right() { return {1.f, 0.f}; }

    float& operator[](int i) {
        switch (i) {
            case 0: return x;
            case 1: return y;
            default: throw std::out_of_range("Invalid Vector2 index");
        }
    }
    // Reuses the switch above; the cast is legal on a const object because the value is only read,
    // then returned by copy.
    float operator[](int i) const { return const_cast<Vector2&>(*this)[i]; }

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit vector, or zero when the length is below 1e-5.
    Vector2 Normalized() const {
        float m = Magnitude();
        // The comparison is also false for a NaN length, so such a vector normalizes to zero as
        // well.
        return m > 1e-5f ? Vector2(x / m, y / m) : Zero();
    }
    void Normalize() { *this = Normalized(); }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    constexpr Vector2& operator*=(float d) { return *this = *this * d; }
    constexpr Vector2& operator/=(float d) { return *this = *this / d; }
    // The limit is a distance of 1e-5, so equality is not transitive and does not suit hash keys.
    // A NaN component makes the vectors unequal, even to themselves.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }
    friend constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per axis, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Values of t outside 0..1 extrapolate: from (0, 0) to (2, 4), t = 1.5 gives (3, 6).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 d = target - current;
        float sq = d.SqrMagnitude();
        // The zero test prevents a division by zero below. The sign test matters because squaring
        // would hide a negative delta, which moves away from the target. From (0, 0) to (3, 4), a
        // delta of 2 gives (1.2, 1.6).
        if (sq == 0.f || (maxDistanceDelta >= 0.f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        return current + d / std::sqrt(sq) * maxDistanceDelta;
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float sq = v.SqrMagnitude();
        // A zero vector never gets to the division, since 0 cannot exceed a square.
        if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
        return v;
    }
    // Counter-clockwise quarter turn.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // Expects inNormal to have unit length. (1, -1) against (0, 1) has dot -1 and becomes (1, 1).
    static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
        return inDirection - 2.f * Dot(inNormal, inDirection) * inNormal;
    }
    // Unsigned angle in degrees, 0..180 (0 if either is zero).
    static float Angle(Vector2 from, Vector2 to) {
        // Cross and dot both scale with the product of the two lengths, which cancels in atan2, so
        // the inputs need not be normalized.
        float cross = from.x * to.y - from.y * to.x;
        return std::atan2(Mathf::Abs(cross), Dot(from, to)) * Mathf::Rad2Deg;
    }
    // Signed angle in degrees, positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to) {
        float cross = from.x * to.y - from.y * to.x;
        return std::atan2(cross, Dot(from, to)) * Mathf::Rad2Deg;
    }

    friend std::ostream& operator<<(std::ostream& os, Vector2 v) {
        return os << '(' << v.x << ", " << v.y << ')';
    }
};

}  // namespace Engine
