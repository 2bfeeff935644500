/*
 * Supplies the float 4D vector, treating w as an ordinary fourth component throughout. Lengths,
 * dot products, equality and interpolation all include it, and nothing here divides by w. Values
 * are widened from Vector2 or Vector3 through explicit constructors, and the header also defines
 * the narrowing constructor of Vector3 declared in Vector3.h.
 */
#pragma once
#include <ostream>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// 4D vector (homogeneous points, shader parameters). == is approximate: squared distance below 1e-10.
struct Vector4 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    float w = 0.f;

    constexpr Vector4() = default;
    // w defaults to 0, which in homogeneous coordinates marks a direction that translation does
    // not affect. A point needs w = 1 passed in.
    constexpr Vector4(float x, float y, float z, float w = 0.f) : x(x), y(y), z(z), w(w) {}
    // The same default applies when widening, so Vector4(v) is a direction and Vector4(v, 1.f) a
    // point.
    explicit constexpr Vector4(Vector3 v, float w = 0.f) : x(v.x), y(v.y), z(v.z), w(w) {}
    explicit constexpr Vector4(Vector2 v, float z = 0.f, float w = 0.f) : x(v.x), y(v.y), z(z), w(w) {}

    static constexpr Vector4 Zero() { return {0.f, 0.f, 0.f, 0.f}; }
    static constexpr Vector4 One() { return {1.f, 1.f, 1.f, 1.f}; }

    float& operator[](int i) {
        switch (i) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: throw std::out_of_range("Invalid Vector4 index");
        }
    }
    // Returns a copy, so elements of a const vector can be read but not assigned.
    float operator[](int i) const { return const_cast<Vector4&>(*this)[i]; }

    // Includes w, so the point (0, 0, 0, 1) has length 1, not 0.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit vector, or zero when the length is below 1e-5.
    Vector4 Normalized() const {
        float m = Magnitude();
        // Divides w along with the rest. This gives unit 4D length, not the homogeneous form with
        // w = 1.
        return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : Zero();
    }
    void Normalize() { *this = Normalized(); }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    constexpr Vector4& operator+=(Vector4 b) { return *this = *this + b; }
    constexpr Vector4& operator-=(Vector4 b) { return *this = *this - b; }
    constexpr Vector4& operator*=(float d) { return *this = *this * d; }
    constexpr Vector4& operator/=(float d) { return *this = *this / d; }
    // A difference in w alone is enough to make two vectors unequal: (1, 2, 3, 0) and (1, 2, 3, 1)
    // are at distance 1.
    friend constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 1e-10f; }
    friend constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // At t = 1 rounding can leave the result slightly off b, because b is rebuilt from a plus the
    // difference.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        Vector4 d = target - current;
        float sq = d.SqrMagnitude();
        // A step long enough to reach the target lands on it exactly; a negative one skips this
        // branch and moves away.
        if (sq == 0.f || (maxDistanceDelta >= 0.f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        return current + d / std::sqrt(sq) * maxDistanceDelta;
    }
    static constexpr Vector4 Project(Vector4 a, Vector4 b) {
        float sq = Dot(b, b);
        // Rejects b when it is shorter than about 1e-6, where the division would blow up.
        // Otherwise b may have any length: (1, 2, 3, 4) onto (0, 0, 0, 2) is 8 / 4 = 2 times b, or
        // (0, 0, 0, 4).
        if (sq < 1e-12f) return Zero();
        return b * (Dot(a, b) / sq);
    }

    friend std::ostream& operator<<(std::ostream& os, Vector4 v) {
        return os << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
    }
};

// Discards w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3). After a
// perspective transform the caller has to divide first.
constexpr Vector3::Vector3(const Vector4& v) : x(v.x), y(v.y), z(v.z) {}

}  // namespace Engine
