/*
 * Builds and inverts the transforms that take points from object to world, view and clip space.
 * Determinant and Inverse share one set of 2x2 minors, while the view matrices are built from a
 * transposed rotation and so skip the general inverse. The builders start from an all-zero matrix
 * and write just the elements they need, so the untouched ones count as zeros.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace Engine {

namespace {

// Cofactor expansion by 2x2 sub-determinants of the top and bottom row pairs.
struct Minors {
    // s comes from rows 0 and 1, c from rows 2 and 3. The suffixes 0 to 5 stand for column pairs
    // 01, 02, 03, 12, 13, 23 in both.
    float s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5;
};

Minors ComputeMinors(const float* m) {
    auto a = [m](int row, int col) { return m[col * 4 + row]; };
    Minors k;
    k.s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    k.s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    k.s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    k.s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    k.s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    k.s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    k.c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    k.c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    k.c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    k.c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    k.c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    k.c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    return k;
}

float DeterminantOf(const Minors& k) {
    // Each s meets the c of the two columns it leaves out, hence suffixes summing to 5. Scale (2,
    // 3, 4) has s0 = 6 and c5 = 4, giving 24.
    return k.s0 * k.c5 - k.s1 * k.c4 + k.s2 * k.c3 + k.s3 * k.c2 - k.s4 * k.c1 + k.s5 * k.c0;
}

}  // namespace

float Matrix4x4::Determinant() const { return DeterminantOf(ComputeMinors(m)); }

Matrix4x4 Matrix4x4::Inverse() const {
    Minors k = ComputeMinors(m);
    float det = DeterminantOf(k);
    // Compares with exact zero because small scales are valid: a uniform scale of 0.001 has a
    // determinant near 1e-9 and still inverts.
    if (det == 0.f || !std::isfinite(det)) return Zero();
    float inv = 1.f / det;
    auto a = [this](int row, int col) { return m[col * 4 + row]; };
    Matrix4x4 r;
    // Transposed cofactors over the determinant. Result columns 0 and 1 combine a top row with c,
    // columns 2 and 3 a bottom row with s.
    r(0, 0) = (a(1, 1) * k.c5 - a(1, 2) * k.c4 + a(1, 3) * k.c3) * inv;
    r(0, 1) = (-a(0, 1) * k.c5 + a(0, 2) * k.c4 - a(0, 3) * k.c3) * inv;
    r(0, 2) = (a(3, 1) * k.s5 - a(3, 2) * k.s4 + a(3, 3) * k.s3) * inv;
    r(0, 3) = (-a(2, 1) * k.s5 + a(2, 2) * k.s4 - a(2, 3) * k.s3) * inv;
    r(1, 0) = (-a(1, 0) * k.c5 + a(1, 2) * k.c2 - a(1, 3) * k.c1) * inv;
    r(1, 1) = (a(0, 0) * k.c5 - a(0, 2) * k.c2 + a(0, 3) * k.c1) * inv;
    r(1, 2) = (-a(3, 0) * k.s5 + a(3, 2) * k.s2 - a(3, 3) * k.s1) * inv;
    r(1, 3) = (a(2, 0) * k.s5 - a(2, 2) * k.s2 + a(2, 3) * k.s1) * inv;
    r(2, 0) = (a(1, 0) * k.c4 - a(1, 1) * k.c2 + a(1, 3) * k.c0) * inv;
    r(2, 1) = (-a(0, 0) * k.c4 + a(0, 1) * k.c2 - a(0, 3) * k.c0) * inv;
    r(2, 2) = (a(3, 0) * k.s4 - a(3, 1) * k.s2 + a(3, 3) * k.s0) * inv;
    r(2, 3) = (-a(2, 0) * k.s4 + a(2, 1) * k.s2 - a(2, 3) * k.s0) * inv;
    r(3, 0) = (-a(1, 0) * k.c3 + a(1, 1) * k.c1 - a(1, 2) * k.c0) * inv;
    r(3, 1) = (a(0, 0) * k.c3 - a(0, 1) * k.c1 + a(0, 2) * k.c0) * inv;
    r(3, 2) = (-a(3, 0) * k.s3 + a(3, 1) * k.s1 - a(3, 2) * k.s0) * inv;
    r(3, 3) = (a(2, 0) * k.s3 - a(2, 1) * k.s1 + a(2, 2) * k.s0) * inv;
    return r;
}

// Writes the rotated axes as columns, each multiplied by its own scale component, which applies
// scale before rotation. The rotation must be unit length, since it is not normalized here.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const float x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
    const float xx = x * x, yy = y * y, zz = z * z;
    const float xy = x * y, xz = x * z, yz = y * z;
    const float wx = w * x, wy = w * y, wz = w * z;
    Matrix4x4 r;
    r.m[0] = (1.f - 2.f * (yy + zz)) * scale.x;
    r.m[1] = 2.f * (xy + wz) * scale.x;
    r.m[2] = 2.f * (xz - wy) * scale.x;
    r.m[4] = 2.f * (xy - wz) * scale.y;
    r.m[5] = (1.f - 2.f * (xx + zz)) * scale.y;
    r.m[6] = 2.f * (yz + wx) * scale.y;
    r.m[8] = 2.f * (xz + wy) * scale.z;
    r.m[9] = 2.f * (yz - wx) * scale.z;
    r.m[10] = (1.f - 2.f * (xx + yy)) * scale.z;
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    r.m[15] = 1.f;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    const float f = 1.f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    const float depth = zFar - zNear;
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // With near 1 and far 3 the terms are 2 and -3: depth 1 gives -1 / 1 = -1, depth 3 gives 3 / 3
    // = 1.
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = -2.f * zFar * zNear / depth;
    // Copies view depth into w for the later divide; element (3, 3) must stay 0.
    r(3, 2) = 1.f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    r(0, 0) = 2.f / (right - left);
    r(1, 1) = 2.f / (top - bottom);
    r(2, 2) = 2.f / (zFar - zNear);
    // Recentres the range after scaling: left 0 and right 10 give scale 0.2 and offset -1, so 10
    // maps to 1.
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    r(3, 3) = 1.f;
    return r;
}

Matrix4x4 Matrix4x4::WorldToCamera(Vector3 position, Quaternion rotation) {
    // Inverse of T * R is R^T * T^-1.
    Matrix4x4 r = Rotate(rotation).Transpose();
    // The offset must be turned into camera axes too. An unrotated camera at z = -5 gets t.z = 5,
    // placing the world origin 5 units ahead.
    Vector3 t = r.MultiplyVector(-position);
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
    // When eye equals target the direction is zero, so the rotation falls back to identity and
    // just the translation remains.
    return WorldToCamera(eye, Quaternion::LookRotation(target - eye, up));
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& a) {
    for (int row = 0; row < 4; ++row) {
        // The leading space lines later rows up under the bracket; no newline follows the last
        // row.
        os << (row == 0 ? "[" : " ");
        for (int c = 0; c < 4; ++c) os << a(row, c) << (c < 3 ? ", " : "");
        os << (row == 3 ? "]" : "\n");
    }
    return os;
}

}  // namespace Engine
