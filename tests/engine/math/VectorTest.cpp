/*
 * Pins down the conventions of the float and integer vector types: handedness, the sign of angles,
 * tolerant equality, rounding and the results for degenerate input. Each test calls the static
 * functions or operators directly and shares no state with the others. Exact results are compared
 * with the types' own approximate equality, while results that gather rounding error go through
 * Near or an explicit tolerance.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/MathTestHelpers.h"

namespace Engine {
namespace {

using MathTest::Near;

TEST(VectorTest, CrossIsLeftHanded) {
    // The three lines are the cyclic orders of one rule, so swapping two operands anywhere in the
    // cross product flips a sign and fails them.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
}

TEST(VectorTest, EqualityIsApproximate) {
    // Near 3 a float can resolve steps far smaller than 1e-6, so the two vectors really differ in
    // their bits and pass through the tolerance alone. The next line bounds that tolerance from
    // above, at 1e-4.
    EXPECT_EQ(Vector3(1.f, 2.f, 3.f), Vector3(1.f, 2.f, 3.f + 1e-6f));
    EXPECT_NE(Vector3(1.f, 2.f, 3.f), Vector3(1.f, 2.f, 3.f + 1e-4f));
    EXPECT_EQ(Vector2(1.f, 2.f), Vector2(1.f + 1e-6f, 2.f));
    EXPECT_NE(Vector4(0.f, 0.f, 0.f, 1.f), Vector4::Zero());
}

TEST(VectorTest, NormalizeAndIndexing) {
    Vector3 v(3.f, 0.f, 4.f);
    EXPECT_FLOAT_EQ(v.Magnitude(), 5.f);
    EXPECT_FLOAT_EQ(v.Normalized().Magnitude(), 1.f);
    // A vector this short counts as having no direction and gives zero. Dividing by its length
    // would blow rounding noise up to a unit vector, and a zero length would give NaN.
    EXPECT_EQ(Vector3(1e-6f, 0.f, 0.f).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector2(0.f, 0.f).Normalized(), Vector2::Zero());
    v.Normalize();
    EXPECT_TRUE(Near(v, Vector3(0.6f, 0.f, 0.8f)));
    v[1] = 7.f;
    EXPECT_EQ(v.y, 7.f);
    // Index 3 is one past z, and a negative index must throw as well instead of reading memory
    // before the vector.
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(Vector2()[-1], std::out_of_range);
}

TEST(VectorTest, AnglesAreAccurateAndSigned) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Up()), 90.f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3(1.f, 2.f, 3.f), Vector3(-1.f, -2.f, -3.f)), 180.f);
    // This compares with exactly 0, so the result may not carry the small residue that an
    // arccosine of a rounded dot product can leave for parallel vectors.
    EXPECT_EQ(Vector3::Angle(Vector3(1.f, 2.f, 3.f), Vector3(2.f, 4.f, 6.f)), 0.f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.f);
    // Small angles keep their precision.
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3(0.f, 0.001f, 1.f)), 0.0572958f, 1e-5f);

    // Same sense as the rotations: a positive turn about Up takes Forward to Right.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.f);
    // The same pair of directions changes sign when the axis is reversed, since the axis decides
    // which way round counts as positive.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Down()), -90.f);

    // In 2D the positive sense is anticlockwise, from Right to Up, and Perpendicular below turns
    // the same way.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::Up(), Vector2::Right()), 90.f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
}

TEST(VectorTest, ProjectionAndReflection) {
    Vector3 v(2.f, 3.f, 4.f);
    // The length of the axis must cancel out: the dot product 15 over the squared length 25 scales
    // (0, 5, 0) to (0, 3, 0).
    EXPECT_EQ(Vector3::Project(v, Vector3(0.f, 5.f, 0.f)), Vector3(0.f, 3.f, 0.f));
    // A zero axis would divide 0 by 0, so the projection is expected to be zero instead.
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Up()), Vector3(2.f, 0.f, 4.f));
    EXPECT_EQ(Vector3::Reflect(Vector3(1.f, -1.f, 0.f), Vector3::Up()), Vector3(1.f, 1.f, 0.f));
    EXPECT_EQ(Vector2::Reflect(Vector2(1.f, -1.f), Vector2::Up()), Vector2(1.f, 1.f));
    EXPECT_EQ(Vector3::Scale(v, Vector3(2.f, 0.f, -1.f)), Vector3(4.f, 0.f, -4.f));
    EXPECT_EQ(Vector3::Min(v, Vector3(3.f, 1.f, 4.f)), Vector3(2.f, 1.f, 4.f));
    EXPECT_EQ(Vector3::Max(v, Vector3(3.f, 1.f, 4.f)), Vector3(3.f, 3.f, 4.f));
}

TEST(VectorTest, MovingAndClamping) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(10.f, 0.f, 0.f), 3.f), Vector3(3.f, 0.f, 0.f));
    // The remaining distance of 1 is less than the step of 3, so the move ends on the target and
    // does not overshoot it.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(1.f, 0.f, 0.f), 3.f), Vector3(1.f, 0.f, 0.f));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::Zero(), Vector2(0.f, 4.f), 1.f), Vector2(0.f, 1.f));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.f, 0.f, 10.f), 2.f), Vector3(0.f, 0.f, 2.f));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.f, 0.f, 1.f), 2.f), Vector3(0.f, 0.f, 1.f));
    // Lerp holds its factor within 0 to 1, so 2 acts as 1, while LerpUnclamped carries on past the
    // end.
    EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), Vector3::One(), 2.f), Vector3::One());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::Zero(), Vector3::One(), 2.f), Vector3(2.f, 2.f, 2.f));
}

TEST(VectorTest, RotateTowardsTurnsByAtMostTheStep) {
    const float quarter = Mathf::PI / 4.f;
    // Direction and length move separately: the turn covers 45 of the 90 degrees, and the length
    // grows from 1 toward 3 by at most 1, which gives 2.
    Vector3 r = Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 3.f, quarter, 1.f);
    EXPECT_TRUE(Near(r.Normalized(), Vector3(0.70710678f, 0.f, 0.70710678f)));
    EXPECT_FLOAT_EQ(r.Magnitude(), 2.f);
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right(), 10.f, 0.f), Vector3::Right()));
    // Opposite vectors define no single plane to turn in, so the test checks the angle covered and
    // leaves the side open.
    Vector3 away = Vector3::RotateTowards(Vector3::Forward(), Vector3::Back(), quarter, 0.f);
    EXPECT_NEAR(Vector3::Angle(away, Vector3::Forward()), 45.f, 1e-3f);
}

TEST(VectorTest, SmoothDampReachesTarget) {
    Vector3 pos = Vector3::Zero(), vel = Vector3::Zero();
    const Vector3 target(3.f, -4.f, 12.f);
    // 180 frames of 1/60 s make 3 s, twelve times the smoothing time. The same vel goes into each
    // call, because the motion's speed has to carry over from frame to frame.
    for (int frame = 0; frame < 180; ++frame) pos = Vector3::SmoothDamp(pos, target, vel, 0.25f, 1.f / 60.f);
    EXPECT_TRUE(Near(pos, target, 1e-3f));
    EXPECT_LT(vel.Magnitude(), 0.05f);

    // With a time step of zero, a velocity worked out as distance over time would be 0 / 0. A NaN
    // in the result would fail the equality below.
    Vector3 still = Vector3::SmoothDamp(target, target, vel, 0.25f, 0.f);
    EXPECT_EQ(still, target);
}

TEST(VectorTest, ConversionsBetweenTypes) {
    EXPECT_EQ(Vector3(Vector2(1.f, 2.f), 3.f), Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(Vector3(Vector2(1.f, 2.f)), Vector3(1.f, 2.f, 0.f));
    EXPECT_EQ(Vector2(Vector3(1.f, 2.f, 3.f)), Vector2(1.f, 2.f));
    EXPECT_EQ(Vector3(Vector4(1.f, 2.f, 3.f, 4.f)), Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(Vector4(Vector3(1.f, 2.f, 3.f), 1.f), Vector4(1.f, 2.f, 3.f, 1.f));
    EXPECT_EQ(Vector2(Vector2Int(3, -4)), Vector2(3.f, -4.f));
    EXPECT_EQ(Vector3(Vector3Int(3, -4, 5)), Vector3(3.f, -4.f, 5.f));
}

TEST(VectorTest, IntVectorsRoundHalfToEven) {
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding halves away from
    // zero would give 3 for the first.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, -2.5f)), Vector2Int(2, -2));
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(3.5f, 0.49f)), Vector2Int(4, 0));
    // Floor goes toward minus infinity, so -0.5 becomes -1, where a plain cast to int would give
    // 0.
    EXPECT_EQ(Vector2Int::FloorToInt(Vector2(-0.5f, 1.5f)), Vector2Int(-1, 1));
    EXPECT_EQ(Vector2Int::CeilToInt(Vector2(-0.5f, 1.5f)), Vector2Int(0, 2));
    EXPECT_EQ(Vector3Int::RoundToInt(Vector3(0.5f, 1.5f, -3.5f)), Vector3Int(0, 2, -4));
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.1f, 0.9f, -2.f)), Vector3Int(-1, 0, -2));
    EXPECT_EQ(Vector3Int(1, 2, 3) * 2 - Vector3Int::One(), Vector3Int(1, 3, 5));
    EXPECT_EQ(Vector2Int::Clamp(Vector2Int(-5, 9), Vector2Int::Zero(), Vector2Int(4, 4)), Vector2Int(0, 4));
    EXPECT_EQ(Vector3Int(3, 4, 0).SqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector2Int::Distance(Vector2Int(0, 0), Vector2Int(3, 4)), 5.f);
}

}  // namespace
}  // namespace Engine
