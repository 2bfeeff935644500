/*
 * Supplies tolerance comparisons for the math types, for use inside EXPECT_TRUE. Overloads reduce
 * two values to one difference and pass it to a shared function that builds the result.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine::MathTest {

// Passes when the difference equals the tolerance. A failure streams both values, so T needs an
// output operator.
template <class T>
::testing::AssertionResult NearBy(const T& a, const T& b, float maxDiff, float tol) {
    if (maxDiff <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b << " (diff " << maxDiff << ")";
}

inline ::testing::AssertionResult Near(Vector2 a, Vector2 b, float tol = 1e-4f) {
    return NearBy(a, b, std::fmax(std::fabs(a.x - b.x), std::fabs(a.y - b.y)), tol);
}
inline ::testing::AssertionResult Near(Vector3 a, Vector3 b, float tol = 1e-4f) {
    return NearBy(a, b, std::fmax(std::fabs(a.x - b.x), std::fmax(std::fabs(a.y - b.y), std::fabs(a.z - b.z))), tol);
}
inline ::testing::AssertionResult Near(Vector4 a, Vector4 b, float tol = 1e-4f) {
    float d = 0.f;
    for (int i = 0; i < 4; ++i) d = std::fmax(d, std::fabs(a[i] - b[i]));
    return NearBy(a, b, d, tol);
}
// Goes through Vector4, so alpha is compared too.
inline ::testing::AssertionResult Near(Color a, Color b, float tol = 1e-4f) {
    return Near(Vector4(a), Vector4(b), tol);
}
// Same rotation: q and -q are equal.
inline ::testing::AssertionResult Near(Quaternion a, Quaternion b, float tol = 1e-4f) {
    // Meant for unit quaternions, where this is 1 - cos(half the angle between them). It grows
    // with the square of the angle, so the default 1e-4 admits about 1.6 degrees.
    return NearBy(a, b, 1.f - std::fabs(Quaternion::Dot(a, b)), tol);
}
inline ::testing::AssertionResult Near(const Matrix4x4& a, const Matrix4x4& b, float tol = 1e-4f) {
    float d = 0.f;
    for (int i = 0; i < 16; ++i) d = std::fmax(d, std::fabs(a.m[i] - b.m[i]));
    return NearBy(a, b, d, tol);
}

}  // namespace Engine::MathTest
