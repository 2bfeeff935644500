/*
 * Fixes the rotation conventions: degrees, a left-handed frame with +Z forward, and products that
 * apply the right factor first. Later tests build on these, using Euler rotations as the reference
 * for looking, blending and stepping. Since q and -q are the same rotation, comparisons ignore the
 * overall sign. Degenerate input such as a zero axis, zero direction or zero quaternion must give
 * the identity.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestHelpers.h"

namespace Engine {
namespace {

using MathTest::Near;

TEST(QuaternionTest, HandednessOfPositiveRotations) {
    struct Case { Quaternion q; Vector3 in; Vector3 out; const char* name; };
    // Positive yaw turns forward to the right, positive pitch tips it down and positive roll leans
    // up to the left. The axis need not be unit length.
    const Case cases[] = {
        {Quaternion::Euler(0.f, 90.f, 0.f), Vector3::Forward(), Vector3::Right(), "yaw right"},
        {Quaternion::Euler(0.f, -90.f, 0.f), Vector3::Forward(), Vector3::Left(), "yaw left"},
        {Quaternion::Euler(90.f, 0.f, 0.f), Vector3::Forward(), Vector3::Down(), "pitch down"},
        {Quaternion::Euler(-90.f, 0.f, 0.f), Vector3::Forward(), Vector3::Up(), "pitch up"},
        {Quaternion::Euler(0.f, 0.f, 90.f), Vector3::Up(), Vector3::Left(), "roll"},
        {Quaternion::AngleAxis(90.f, Vector3::Up()), Vector3::Right(), Vector3::Back(), "about up"},
        {Quaternion::AngleAxis(90.f, Vector3::Right() * 5.f), Vector3::Up(), Vector3::Forward(), "unnormalized axis"},
        {Quaternion::AngleAxis(180.f, Vector3::Up()), Vector3(1.f, 2.f, 3.f), Vector3(-1.f, 2.f, -3.f), "half turn"},
        {Quaternion::AngleAxis(90.f, Vector3::Zero()), Vector3(1.f, 2.f, 3.f), Vector3(1.f, 2.f, 3.f), "zero axis"},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(c.q * c.in, c.out)) << c.name;
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    // Angles on several axes at once, because single-axis rotations would hide a wrong order.
    const Vector3 angles[] = {{30.f, 90.f, 0.f}, {10.f, 20.f, 30.f}, {-45.f, 170.f, 75.f}, {89.f, -30.f, 200.f}};
    for (Vector3 e : angles) {
        Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::Up()) * Quaternion::AngleAxis(e.x, Vector3::Right()) *
                              Quaternion::AngleAxis(e.z, Vector3::Forward());
        EXPECT_TRUE(Near(Quaternion::Euler(e), composed)) << e;
    }
    // Pitch down 30 first, then yaw right 90.
    EXPECT_TRUE(Near(Quaternion::Euler(30.f, 90.f, 0.f) * Vector3::Forward(), Vector3(0.8660254f, -0.5f, 0.f)));
    // q1 * q2 applies q2 first.
    Quaternion yaw = Quaternion::Euler(0.f, 90.f, 0.f), pitch = Quaternion::Euler(90.f, 0.f, 0.f);
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::Forward(), Vector3::Down()));
    // Yaw first gives right, which lies on the pitch axis and so stays put.
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::Forward(), Vector3::Right()));
}

TEST(QuaternionTest, EulerAnglesRoundTripInZeroTo360) {
    struct Case { Vector3 in; Vector3 expected; };
    // Yaw and roll wrap into 0 to 360: 400 becomes 40 and -10 becomes 350. These pitches stay
    // within 90 degrees of level, where the same triple can be expected back.
    const Case cases[] = {
        {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}},         {{-30.f, 0.f, 0.f}, {330.f, 0.f, 0.f}},
        {{10.f, 20.f, 30.f}, {10.f, 20.f, 30.f}},   {{0.f, -90.f, 0.f}, {0.f, 270.f, 0.f}},
        {{45.f, 400.f, -10.f}, {45.f, 40.f, 350.f}}, {{80.f, 190.f, 300.f}, {80.f, 190.f, 300.f}},
        {{-80.f, 5.f, 5.f}, {280.f, 5.f, 5.f}},
    };
    for (const Case& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        // The tolerance is in degrees, hence wider than elsewhere.
        EXPECT_TRUE(Near(e, c.expected, 2e-3f)) << c.in;
    }
    // Any rotation, including the gimbal-locked pitch of +-90, comes back as the same rotation.
    const Vector3 more[] = {{90.f, 30.f, 20.f}, {-90.f, 30.f, 20.f}, {120.f, 10.f, 10.f}, {0.f, 359.99f, 0.f},
                            {170.f, -170.f, 170.f}, {89.99f, 45.f, 0.f}};
    for (Vector3 in : more) {
        Quaternion q = Quaternion::Euler(in);
        Vector3 e = q.EulerAngles();
        for (int i = 0; i < 3; ++i) {
            // The range is half-open: 360 itself must come back as 0.
            EXPECT_GE(e[i], 0.f) << in;
            EXPECT_LT(e[i], 360.f) << in;
        }
        // Compares rotations, not angles: at a pitch of 90 yaw and roll turn about the same line,
        // so many triples describe one rotation, and a pitch of 120 can equally be written with
        // one below 90.
        EXPECT_TRUE(Near(Quaternion::Euler(e), q, 1e-5f)) << in << " -> " << e;
    }
}

TEST(QuaternionTest, LookRotation) {
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity()));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity()));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0.f, 90.f, 0.f)));
    // Turns about up, so right becomes left; a flip over the right axis would also face back but
    // end upside down.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Back()) * Vector3::Right(), Vector3::Left()));
    // The second argument picks the roll around the view direction.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Forward(), Vector3::Right()) * Vector3::Up(), Vector3::Right()));

    const Vector3 dirs[] = {{1.f, 2.f, 3.f}, {-4.f, 0.5f, -1.f}, {0.f, -1.f, 0.2f}};
    for (Vector3 d : dirs) {
        Quaternion q = Quaternion::LookRotation(d, Vector3::Up());
        EXPECT_TRUE(Near(q * Vector3::Forward(), d.Normalized())) << d;
        Vector3 up = q * Vector3::Up();
        // Up is only a hint: the result is tilted to stay perpendicular to the direction.
        EXPECT_NEAR(Vector3::Dot(up, d), 0.f, 1e-5f) << d;
        EXPECT_GT(up.y, 0.f) << d;
        // The rotated right stays horizontal: roll-free.
        EXPECT_NEAR((q * Vector3::Right()).y, 0.f, 1e-5f) << d;
    }
    // Up parallel to forward still faces forward.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
    // With no usable hint the roll is arbitrary, so only the facing is checked.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Down() * 2.f) * Vector3::Forward(), Vector3::Down()));
}

TEST(QuaternionTest, FromToRotationAndInverse) {
    struct Case { Vector3 from; Vector3 to; };
    // Lengths may differ. For opposite directions the cross product vanishes, so an axis has to be
    // chosen another way; for equal directions no turn is needed.
    const Case cases[] = {{Vector3::Forward(), Vector3::Right()}, {Vector3(1.f, 2.f, 3.f), Vector3(-3.f, 0.f, 1.f)},
                          {Vector3::Up(), Vector3::Down()},       {Vector3::Right(), Vector3::Left() * 4.f},
                          {Vector3::One(), Vector3::One() * 2.f}};
    for (const Case& c : cases) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized())) << c.from << " -> " << c.to;
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.f, 1e-5f);
    }
    Quaternion q = Quaternion::Euler(20.f, -60.f, 135.f);
    Vector3 v(1.f, -2.f, 5.f);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(Near(q * Quaternion::Inverse(q), Quaternion::Identity()));
    EXPECT_FLOAT_EQ((q * v).Magnitude(), v.Magnitude());
}

TEST(QuaternionTest, AngleAxisRoundTripAndAngle) {
    float angle;
    Vector3 axis;
    Quaternion::AngleAxis(70.f, Vector3(1.f, 1.f, 0.f)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.f, 1e-4f);
    EXPECT_TRUE(Near(axis, Vector3(1.f, 1.f, 0.f).Normalized()));
    Quaternion::Identity().ToAngleAxis(angle, axis);
    // The axis is not checked, as a zero rotation has no particular one.
    EXPECT_EQ(angle, 0.f);

    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0.f, 90.f, 0.f)), 90.f, 1e-4f);
    // The short way across 0 is 20 degrees, not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0.f, 10.f, 0.f), Quaternion::Euler(0.f, 350.f, 0.f)), 20.f, 1e-3f);
    // The cosine of half this angle differs from 1 by about 4e-9, which a float rounds away, so an
    // arccosine of the dot product alone would return 0.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0.f, 0.01f, 0.f)), 0.01f, 1e-4f);
    Quaternion q = Quaternion::Euler(10.f, 20.f, 30.f);
    Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    // Equality treats both signs as the same rotation.
    EXPECT_EQ(q, negated);
    EXPECT_NEAR(Quaternion::Angle(q, negated), 0.f, 1e-3f);
    // One degree apart must still differ, although the dot product is only about 4e-5 below 1.
    EXPECT_NE(q, Quaternion::Euler(10.f, 20.f, 31.f));
}

TEST(QuaternionTest, SlerpEndsMidpointAndShortestPath) {
    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::Euler(0.f, 90.f, 0.f);
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 0.f), a));
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 1.f), b));
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0.f, 45.f, 0.f)));
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0.f, 22.5f, 0.f)));
    // Slerp clamps t to 1, while the unclamped form carries on: t = 2 doubles 90 to 180 degrees.
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 3.f), b));
    EXPECT_TRUE(Near(Quaternion::SlerpUnclamped(a, b, 2.f), Quaternion::Euler(0.f, 180.f, 0.f)));
    // The same rotation written as -b still takes the short way.
    Quaternion minusB(-b.x, -b.y, -b.z, -b.w);
    EXPECT_TRUE(Near(Quaternion::Slerp(a, minusB, 0.5f), Quaternion::Euler(0.f, 45.f, 0.f)));
    // Halfway from 10 to 350 passes through 0, not 180.
    EXPECT_TRUE(Near(Quaternion::Slerp(Quaternion::Euler(0.f, 10.f, 0.f), Quaternion::Euler(0.f, 350.f, 0.f), 0.5f),
                     Quaternion::Identity()));

    Quaternion l = Quaternion::Lerp(a, b, 0.5f);
    // A plain average of these two has a squared length of about 0.85, so Lerp must normalize its
    // result.
    EXPECT_NEAR(Quaternion::Dot(l, l), 1.f, 1e-5f);
    EXPECT_TRUE(Near(l, Quaternion::Euler(0.f, 45.f, 0.f)));
    EXPECT_TRUE(Near(Quaternion::Lerp(a, minusB, 1.f), b));
}

TEST(QuaternionTest, RotateTowardsStepsAndArrives) {
    Quaternion from = Quaternion::Identity();
    Quaternion to = Quaternion::Euler(0.f, 90.f, 0.f);
    // The step limit is in degrees.
    EXPECT_TRUE(Near(Quaternion::RotateTowards(from, to, 30.f), Quaternion::Euler(0.f, 30.f, 0.f)));
    // A step larger than the remaining angle stops at the target.
    EXPECT_TRUE(Near(Quaternion::RotateTowards(from, to, 120.f), to));
    // The angle is 0 here, so a blend factor of step / angle needs a special case.
    EXPECT_TRUE(Near(Quaternion::RotateTowards(to, to, 5.f), to));
}

TEST(QuaternionTest, NormalizeHandlesZero) {
    EXPECT_TRUE(Near(Quaternion::Normalize({0.f, 0.f, 0.f, 0.f}), Quaternion::Identity()));
    // Squared length 8, so both parts become 2 / √8 = 0.7071, the sine and cosine of 45 degrees,
    // which is a yaw of 90.
    Quaternion q(0.f, 2.f, 0.f, 2.f);
    q.Normalize();
    EXPECT_TRUE(Near(q, Quaternion::Euler(0.f, 90.f, 0.f)));
}

}  // namespace
}  // namespace Engine
