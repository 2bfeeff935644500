/*
 * Fixes the conventions of the 4x4 matrices: column vectors, column-major storage, a view space
 * that looks along +Z, and clip depth from -1 at the near plane to 1 at the far plane. Transforms
 * are checked against the same steps done with vectors and quaternions, or by multiplying with the
 * inverse. The projection test then chains view, projection and inverse as picking a point on
 * screen would.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestHelpers.h"

namespace Engine {
namespace {

using MathTest::Near;

TEST(Matrix4x4Test, TRSAppliesScaleThenRotationThenTranslation) {
    const Vector3 pos(1.f, -2.f, 3.f);
    const Quaternion rot = Quaternion::Euler(30.f, 45.f, -60.f);
    // Uneven scale, one axis mirrored, makes a wrong order of scale and rotation show up in the
    // results.
    const Vector3 scale(2.f, 0.5f, -3.f);
    const Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    const Vector3 points[] = {{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {-2.f, 5.f, 0.25f}};
    for (Vector3 p : points) {
        Vector3 expected = pos + rot * Vector3::Scale(scale, p);
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected)) << p;
        EXPECT_TRUE(Near(m.MultiplyPoint(p), expected)) << p;
        // Vectors are directions, so translation is left out.
        EXPECT_TRUE(Near(m.MultiplyVector(p), rot * Vector3::Scale(scale, p))) << p;
    }
    EXPECT_TRUE(Near(m, Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale)));
    EXPECT_EQ(m.GetPosition(), pos);
    // Uses a positive scale: a mirrored matrix is not a pure rotation times a positive scale, so
    // its rotation could not be read back unambiguously.
    EXPECT_TRUE(Near(Matrix4x4::TRS(pos, rot, Vector3(2.f, 3.f, 4.f)).Rotation(), rot));
    // Column-major: translation lives in the last column.
    EXPECT_EQ(m(0, 3), pos.x);
    // Index 13 is column 3, row 1: 3 * 4 + 1.
    EXPECT_EQ(m[13], pos.y);
    EXPECT_EQ(m.GetColumn(3), Vector4(pos, 1.f));
    EXPECT_EQ(m.GetRow(3), Vector4(0.f, 0.f, 0.f, 1.f));
}

TEST(Matrix4x4Test, InverseRoundTrips) {
    const Matrix4x4 trs = Matrix4x4::TRS({4.f, 5.f, -6.f}, Quaternion::Euler(10.f, 200.f, 33.f), {1.5f, 2.f, 0.5f});
    // The projection gives this matrix a last row other than (0, 0, 0, 1), so an inverse that
    // assumes an affine matrix fails here.
    const Matrix4x4 general = Matrix4x4::Perspective(60.f, 1.5f, 0.3f, 500.f) * trs;
    for (const Matrix4x4& m : {trs, general}) {
        EXPECT_TRUE(Near(m * m.Inverse(), Matrix4x4::Identity())) << m;
        EXPECT_TRUE(Near(m.Inverse() * m, Matrix4x4::Identity())) << m;
    }
    EXPECT_NEAR(Matrix4x4::Scale({2.f, 3.f, 4.f}).Determinant(), 24.f, 1e-5f);
    // Only scale contributes: 1.5 * 2 * 0.5 = 1.5. Rotation has determinant 1 and translation adds
    // nothing.
    EXPECT_NEAR(trs.Determinant(), 1.5f, 1e-4f);
    // A matrix that cannot be inverted yields the zero matrix, which callers can test for.
    EXPECT_EQ(Matrix4x4::Scale({1.f, 0.f, 1.f}).Inverse(), Matrix4x4::Zero());

    Matrix4x4 t = trs.Transpose();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(t(r, c), trs(c, r));
}

TEST(Matrix4x4Test, WorldToCameraLooksDownPositiveZ) {
    const Vector3 eye(1.f, 2.f, -10.f);
    const Matrix4x4 view = Matrix4x4::LookAt(eye, Vector3::Zero());
    const float dist = eye.Magnitude();
    // The target lands on the +Z axis at its distance from the eye.
    EXPECT_TRUE(Near(view.MultiplyPoint3x4(Vector3::Zero()), Vector3(0.f, 0.f, dist)));
    EXPECT_TRUE(Near(view.MultiplyPoint3x4(eye), Vector3::Zero()));

    const Quaternion rot = Quaternion::Euler(15.f, -40.f, 0.f);
    // A view matrix is the inverse of the camera's own transform with scale 1.
    EXPECT_TRUE(Near(Matrix4x4::WorldToCamera(eye, rot), Matrix4x4::TRS(eye, rot, Vector3::One()).Inverse()));
    // A point ahead and to the camera's right shows positive x and z in view space.
    Vector3 ahead = eye + rot * Vector3(2.f, 1.f, 5.f);
    EXPECT_TRUE(Near(Matrix4x4::WorldToCamera(eye, rot).MultiplyPoint3x4(ahead), Vector3(2.f, 1.f, 5.f)));
}

TEST(Matrix4x4Test, PerspectiveMapsDepthAndRoundTrips) {
    const float zNear = 0.5f, zFar = 100.f;
    const Matrix4x4 proj = Matrix4x4::Perspective(60.f, 2.f, zNear, zFar);
    EXPECT_NEAR(proj.MultiplyPoint({0.f, 0.f, zNear}).z, -1.f, 1e-5f);
    EXPECT_NEAR(proj.MultiplyPoint({0.f, 0.f, zFar}).z, 1.f, 1e-4f);
    // w receives the view depth with positive sign, so points ahead of the camera have w > 0.
    EXPECT_FLOAT_EQ((proj * Vector4(1.f, 2.f, 7.f, 1.f)).w, 7.f);
    // The top edge of the vertical field of view maps to y = 1, the right edge to x = 1.
    const float halfHeight = 10.f * std::tan(30.f * Mathf::Deg2Rad);
    EXPECT_TRUE(Near(proj.MultiplyPoint({0.f, halfHeight, 10.f}), Vector3(0.f, 1.f, proj.MultiplyPoint({0.f, 0.f, 10.f}).z)));
    // An aspect of 2 makes the right edge twice as far out as the top edge.
    EXPECT_NEAR(proj.MultiplyPoint({2.f * halfHeight, 0.f, 10.f}).x, 1.f, 1e-5f);

    const Vector3 eye(3.f, 4.f, -20.f);
    const Matrix4x4 viewProj = proj * Matrix4x4::LookAt(eye, {0.f, 1.f, 0.f});
    const Matrix4x4 inv = viewProj.Inverse();
    const Vector3 points[] = {{0.f, 1.f, 0.f}, {2.f, -1.f, 5.f}, {-3.f, 3.f, -10.f}};
    for (Vector3 p : points) {
        // MultiplyPoint divides by w, which also lets the inverse matrix below recover the point
        // without knowing its depth.
        Vector3 ndc = viewProj.MultiplyPoint(p);
        EXPECT_LT(std::fabs(ndc.x), 1.f) << p;
        EXPECT_LT(std::fabs(ndc.y), 1.f) << p;
        EXPECT_LT(std::fabs(ndc.z), 1.f) << p;
        // Looser tolerance, since depth is strongly compressed by the projection and float error
        // grows on the way back.
        EXPECT_TRUE(Near(inv.MultiplyPoint(ndc), p, 1e-3f)) << p;

        // Unprojecting the screen position at near and far gives a ray from the eye through p.
        Vector3 nearPoint = inv.MultiplyPoint({ndc.x, ndc.y, -1.f});
        Vector3 farPoint = inv.MultiplyPoint({ndc.x, ndc.y, 1.f});
        Vector3 dir = (farPoint - nearPoint).Normalized();
        EXPECT_TRUE(Near(dir, (p - eye).Normalized(), 1e-4f)) << p;
        // The near plane lies zNear along the view axis, so a slanted ray reaches it after zNear
        // divided by the cosine of its angle to that axis.
        EXPECT_NEAR(Vector3::Distance(nearPoint, eye), zNear / Vector3::Dot(dir, (Vector3(0.f, 1.f, 0.f) - eye).Normalized()), 1e-3f);
    }
    // World right and up show as positive x and y for a camera looking along +Z.
    const Matrix4x4 straight = proj * Matrix4x4::LookAt(Vector3::Zero(), Vector3::Forward());
    EXPECT_GT(straight.MultiplyPoint({1.f, 0.f, 10.f}).x, 0.f);
    EXPECT_GT(straight.MultiplyPoint({0.f, 1.f, 10.f}).y, 0.f);
}

TEST(Matrix4x4Test, OrthoMapsBoxToCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4.f, 4.f, -2.f, 3.f, 0.1f, 50.f);
    EXPECT_TRUE(Near(o.MultiplyPoint({-4.f, -2.f, 0.1f}), Vector3(-1.f, -1.f, -1.f)));
    EXPECT_TRUE(Near(o.MultiplyPoint({4.f, 3.f, 50.f}), Vector3(1.f, 1.f, 1.f)));
    // The cube's center maps back to the box's center: y = (-2 + 3) / 2 = 0.5 and z = (0.1 + 50) /
    // 2 = 25.05.
    EXPECT_TRUE(Near(o.Inverse().MultiplyPoint({0.f, 0.f, 0.f}), Vector3(0.f, 0.5f, 25.05f)));
}

}  // namespace
}  // namespace Engine
