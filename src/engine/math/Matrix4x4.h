#pragma once
#include <ostream>
#include <stdexcept>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

// 4x4 matrix acting on column vectors (M * v), stored column-major: m[column * 4 + row].
// A * B applies B first.
//
// Camera convention: view (camera) space is the left-handed world seen from the camera, +Z
// forward, +Y up, +X right. Perspective and Ortho map view space to clip space like OpenGL:
// after the divide by w, x and y are -1..1 (left..right, bottom..top) and z is -1 at the near
// plane and +1 at the far plane. For perspective, clip w is the view depth (positive in front).
struct Matrix4x4 {
    float m[16] = {};

    constexpr Matrix4x4() = default;
    // From four columns.
    constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity() {
        return {{1.f, 0.f, 0.f, 0.f}, {0.f, 1.f, 0.f, 0.f}, {0.f, 0.f, 1.f, 0.f}, {0.f, 0.f, 0.f, 1.f}};
    }

    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    // Column-major index 0..15.
    float& operator[](int index) {
        if (index < 0 || index > 15) throw std::out_of_range("Invalid Matrix4x4 index");
        return m[index];
    }
    float operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }

    constexpr Vector4 GetColumn(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]}; }
    constexpr Vector4 GetRow(int i) const { return {m[i], m[4 + i], m[8 + i], m[12 + i]}; }
    constexpr void SetColumn(int i, Vector4 c) {
        m[i * 4] = c.x;
        m[i * 4 + 1] = c.y;
        m[i * 4 + 2] = c.z;
        m[i * 4 + 3] = c.w;
    }
    constexpr void SetRow(int i, Vector4 r) {
        m[i] = r.x;
        m[4 + i] = r.y;
        m[8 + i] = r.z;
        m[12 + i] = r.w;
    }
    // Translation part.
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    // Rotation part of a TRS matrix with positive scale.
    Quaternion Rotation() const {
        return Quaternion::LookRotation(Vector3(GetColumn(2)), Vector3(GetColumn(1)));
    }

    friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c) {
            for (int row = 0; row < 4; ++row) {
                r.m[c * 4 + row] = a.m[row] * b.m[c * 4] + a.m[4 + row] * b.m[c * 4 + 1] +
                                   a.m[8 + row] * b.m[c * 4 + 2] + a.m[12 + row] * b.m[c * 4 + 3];
            }
        }
        return r;
    }
    friend constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) {
        return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
                a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
                a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
                a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
    }
    // Exact element compare.
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        for (int i = 0; i < 16; ++i)
            if (a.m[i] != b.m[i]) return false;
        return true;
    }
    friend constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

    // Full projective transform of a point, with the divide by w.
    constexpr Vector3 MultiplyPoint(Vector3 p) const {
        Vector4 r = *this * Vector4(p, 1.f);
        return {r.x / r.w, r.y / r.w, r.z / r.w};
    }
    // Affine transform of a point (ignores the bottom row); cheaper for TRS matrices.
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // Direction transform (no translation).
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z,
                m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    constexpr Matrix4x4 Transpose() const {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) r.m[row * 4 + c] = m[c * 4 + row];
        return r;
    }
    float Determinant() const;
    // Zero matrix when singular.
    Matrix4x4 Inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& a) { return a.Inverse(); }
    static constexpr Matrix4x4 Transpose(const Matrix4x4& a) { return a.Transpose(); }

    // Translation * Rotation * Scale.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static constexpr Matrix4x4 Translate(Vector3 v) {
        return {{1.f, 0.f, 0.f, 0.f}, {0.f, 1.f, 0.f, 0.f}, {0.f, 0.f, 1.f, 0.f}, {v.x, v.y, v.z, 1.f}};
    }
    static Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::Zero(), q, Vector3::One()); }
    static constexpr Matrix4x4 Scale(Vector3 v) {
        return {{v.x, 0.f, 0.f, 0.f}, {0.f, v.y, 0.f, 0.f}, {0.f, 0.f, v.z, 0.f}, {0.f, 0.f, 0.f, 1.f}};
    }

    // Vertical field of view in degrees; see the camera convention above.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // World-to-camera (view) matrix for a camera at `eye` looking at `target`.
    static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up = Vector3::Up());
    // World-to-camera (view) matrix for a camera pose (no scale).
    static Matrix4x4 WorldToCamera(Vector3 position, Quaternion rotation);

    friend std::ostream& operator<<(std::ostream& os, const Matrix4x4& a);
};

}  // namespace Engine
