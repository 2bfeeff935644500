#pragma once
// Conventions for all engine math:
// - Left-handed coordinates: X right, Y up, Z forward. Cross(Right, Up) == Forward.
// - Angles at the API are degrees.
// - A positive rotation about an axis is clockwise when looking along the axis toward the origin
//   (left-hand rule: thumb along the axis, fingers curl the positive way). So
//   Euler(0, 90, 0) * Forward == Right (yaw right) and Euler(90, 0, 0) * Forward == Down (pitch down),
//   Euler(0, 0, 90) * Up == Left (roll).
// - Euler(x, y, z) applies z first, then x, then y:
//   Euler(x, y, z) == AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward).
// - q1 * q2 rotates by q2 first, then by q1.
#include <ostream>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    float w = 1.f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {0.f, 0.f, 0.f, 1.f}; }

    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    constexpr Quaternion& operator*=(Quaternion b) { return *this = *this * b; }

    // Rotates a point or direction (q must be unit length).
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        Vector3 u{q.x, q.y, q.z};
        Vector3 t = 2.f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }

    // Same rotation (q and -q are equal).
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Mathf::Abs(Dot(a, b)) > 1.f - 1e-6f; }
    friend constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    // Conjugate; the inverse of a unit quaternion.
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

    // Unit length, or Identity when q is (near) zero.
    static Quaternion Normalize(Quaternion q) {
        float m = std::sqrt(Dot(q, q));
        if (m < 1e-6f) return Identity();
        return {q.x / m, q.y / m, q.z / m, q.w / m};
    }
    Quaternion Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    // Identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis) {
        float m = axis.Magnitude();
        if (m < 1e-6f) return Identity();
        float half = angle * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(half) / m;
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
    }

    // Angle in degrees [0, 360) and unit axis; axis is Right for no rotation.
    void ToAngleAxis(float& angle, Vector3& axis) const {
        Quaternion q = Normalized();
        float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
        if (s < 1e-7f) {
            angle = 0.f;
            axis = Vector3::Right();
            return;
        }
        angle = 2.f * std::atan2(s, q.w) * Mathf::Rad2Deg;
        axis = Vector3(q.x / s, q.y / s, q.z / s);
    }

    static Quaternion Euler(float x, float y, float z) {
        float hx = x * Mathf::Deg2Rad * 0.5f, hy = y * Mathf::Deg2Rad * 0.5f, hz = z * Mathf::Deg2Rad * 0.5f;
        float sx = std::sin(hx), cx = std::cos(hx);
        float sy = std::sin(hy), cy = std::cos(hy);
        float sz = std::sin(hz), cz = std::cos(hz);
        return {cy * sx * cz + sy * cx * sz,
                sy * cx * cz - cy * sx * sz,
                cy * cx * sz - sy * sx * cz,
                cy * cx * cz + sy * sx * sz};
    }
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }

    // Euler angles (x, y, z) in degrees, each in [0, 360), such that Euler(EulerAngles()) == *this.
    // At x = +-90 (gimbal lock) z is 0 and y takes the whole turn.
    Vector3 EulerAngles() const {
        Quaternion q = Normalized();
        float sinX = 2.f * (q.w * q.x - q.y * q.z);
        float ex, ey, ez;
        if (Mathf::Abs(sinX) > 0.999999f) {
            ex = Mathf::Sign(sinX) * Mathf::PI * 0.5f;
            ey = std::atan2(-2.f * (q.x * q.z - q.w * q.y), 1.f - 2.f * (q.y * q.y + q.z * q.z));
            ez = 0.f;
        } else {
            ex = std::asin(sinX);
            ey = std::atan2(2.f * (q.x * q.z + q.w * q.y), 1.f - 2.f * (q.x * q.x + q.y * q.y));
            ez = std::atan2(2.f * (q.x * q.y + q.w * q.z), 1.f - 2.f * (q.x * q.x + q.z * q.z));
        }
        return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
    }

    // Rotation whose Forward is `forward` and whose Up is as close to `up` as possible.
    // Identity for a zero forward; when up is parallel to forward, the shortest turn from Forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up()) {
        Vector3 f = forward.Normalized();
        if (f.SqrMagnitude() == 0.f) return Identity();
        Vector3 r = Vector3::Cross(up, f);
        float rm = r.Magnitude();
        if (rm < 1e-6f) return FromToRotation(Vector3::Forward(), f);
        r = r / rm;
        Vector3 u = Vector3::Cross(f, r);
        return FromBasis(r, u, f);
    }

    // Shortest rotation taking direction `from` to direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to) {
        Vector3 a = from.Normalized();
        Vector3 b = to.Normalized();
        if (a.SqrMagnitude() == 0.f || b.SqrMagnitude() == 0.f) return Identity();
        float d = Vector3::Dot(a, b);
        if (d > 1.f - 1e-7f) return Identity();
        if (d < -1.f + 1e-6f) {
            // Half turn about any axis perpendicular to a.
            Vector3 axis = Vector3::Cross(a, Mathf::Abs(a.x) < 0.9f ? Vector3::Right() : Vector3::Up()).Normalized();
            return {axis.x, axis.y, axis.z, 0.f};
        }
        Vector3 c = Vector3::Cross(a, b);
        return Normalize({c.x, c.y, c.z, 1.f + d});
    }

    // Angle in degrees [0, 180] between two rotations.
    static float Angle(Quaternion a, Quaternion b) {
        Quaternion d = Inverse(a) * b;
        float s = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        return 2.f * std::atan2(s, Mathf::Abs(d.w)) * Mathf::Rad2Deg;
    }

    // Spherical interpolation along the shortest arc; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
        float cosTheta = Dot(a, b);
        if (cosTheta < 0.f) {
            b = {-b.x, -b.y, -b.z, -b.w};
            cosTheta = -cosTheta;
        }
        float wa, wb;
        if (cosTheta > 0.9995f) {
            wa = 1.f - t;
            wb = t;
        } else {
            float theta = std::acos(cosTheta);
            float invSin = 1.f / std::sin(theta);
            wa = std::sin((1.f - t) * theta) * invSin;
            wb = std::sin(t * theta) * invSin;
        }
        return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
    }
    // Normalized linear interpolation along the shortest arc; cheaper than Slerp.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
        float s = Dot(a, b) < 0.f ? -t : t;
        float r = 1.f - t;
        return Normalize({a.x * r + b.x * s, a.y * r + b.y * s, a.z * r + b.z * s, a.w * r + b.w * s});
    }
    // Turns from toward to by at most maxDegreesDelta.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
        float angle = Angle(from, to);
        if (angle == 0.f) return to;
        return SlerpUnclamped(from, to, Mathf::Min(1.f, maxDegreesDelta / angle));
    }

    friend std::ostream& operator<<(std::ostream& os, Quaternion q) {
        return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
    }

private:
    static float WrapDegrees(float deg) {
        deg = std::fmod(deg, 360.f);
        if (deg < 0.f) deg += 360.f;
        return deg >= 360.f ? 0.f : deg;
    }
    // Rotation from an orthonormal basis (the rotated Right, Up and Forward).
    static Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
        float m00 = r.x, m10 = r.y, m20 = r.z;
        float m01 = u.x, m11 = u.y, m21 = u.z;
        float m02 = f.x, m12 = f.y, m22 = f.z;
        float trace = m00 + m11 + m22;
        Quaternion q;
        if (trace > 0.f) {
            float s = std::sqrt(trace + 1.f) * 2.f;
            q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
        } else if (m00 > m11 && m00 > m22) {
            float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
            q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
        } else if (m11 > m22) {
            float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
            q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
        } else {
            float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
            q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
        }
        return Normalize(q);
    }
};

}  // namespace Engine
