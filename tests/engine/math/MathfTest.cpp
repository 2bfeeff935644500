/*
 * Checks the scalar helpers: rounding, wrapping, angles, interpolation, damping and powers of two.
 * Most cases sit on a boundary, such as exact halves, negative input, an empty range or a zero
 * time step, because that is where a simpler formula gives another answer.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

TEST(MathfTest, RoundsHalfToEven) {
    struct Case { float in; float out; };
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Just below 2^23 a float can
    // still hold a half, so 8388607.5 goes to 8388608 and 8388606.5 to 8388606; adding 0.5 and
    // flooring would fail there.
    const Case cases[] = {{2.5f, 2.f},   {3.5f, 4.f},   {-2.5f, -2.f}, {-3.5f, -4.f}, {0.5f, 0.f},
                          {1.5f, 2.f},   {-0.5f, 0.f},  {-1.5f, -2.f}, {2.4f, 2.f},   {2.6f, 3.f},
                          {-2.6f, -3.f}, {-2.4f, -2.f}, {0.f, 0.f},    {7.f, 7.f},    {16777216.f, 16777216.f},
                          {8388607.5f, 8388608.f}, {8388606.5f, 8388606.f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
}

TEST(MathfTest, FloorAndCeilToIntGoTowardInfinities) {
    // A plain cast to int would truncate to 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(1.9f), 1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.1f), 2);
    EXPECT_EQ(Mathf::Sign(0.f), 1.f);
    // Zero counts as positive, whatever its sign bit.
    EXPECT_EQ(Mathf::Sign(-0.f), 1.f);
    EXPECT_EQ(Mathf::Sign(-3.f), -1.f);
}

TEST(MathfTest, WrapsAndAngles) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.f, 3.f), 1.f);
    // Negative input wraps upward: -1 + 3 = 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.f, 3.f), 2.f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.f, 2.f), 1.f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.f, 2.f), 0.f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.f, 2.f), 1.f);

    struct Case { float from; float to; float delta; };
    // The result lies above -180 and up to 180, so a half turn is +180 in either direction. Whole
    // turns drop out: 720 to 45 is 45.
    const Case cases[] = {{10.f, 350.f, -20.f}, {350.f, 10.f, 20.f}, {0.f, 180.f, 180.f},
                          {0.f, -180.f, 180.f}, {720.f, 45.f, 45.f}, {-90.f, 90.f, 180.f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.from, c.to), c.delta) << c.from << "->" << c.to;

    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.f, 10.f, 0.5f), 360.f);
    // t clamps to 1, and the result is 350 + 20 = 370, not wrapped back to 10.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.f, 10.f, 2.f), 370.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 5.f), 355.f);
    // Once the step covers the remaining 20 degrees, the target comes back as given, 10 and not
    // 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 50.f), 10.f);
}

TEST(MathfTest, InterpolationClampsWhereItShould) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.f, 20.f, 1.5f), 20.f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.f, 20.f, 1.5f), 25.f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.f, 20.f, 15.f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.f, 20.f, 30.f), 1.f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.f, 10.f, 12.f), 0.8f);
    // An empty range gives 0 instead of dividing 0 by 0.
    EXPECT_EQ(Mathf::InverseLerp(5.f, 5.f, 5.f), 0.f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.f, 10.f, 0.5f), 5.f);
    // 3t² - 2t³ at 0.25 is 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.f, 10.f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.f, 10.f, -1.f), 0.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 10.f, 3.f), 3.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, -10.f, 30.f), -10.f);
}

TEST(MathfTest, SmoothDampReachesTargetWithoutOvershoot) {
    float value = 0.f, velocity = 0.f;
    float previous = value;
    for (int frame = 0; frame < 120; ++frame) {
        // Velocity is passed by reference and carries the motion from frame to frame, so each
        // moving value needs its own variable.
        value = Mathf::SmoothDamp(value, 10.f, velocity, 0.3f, 1.f / 60.f);
        ASSERT_GE(value, previous);
        ASSERT_LE(value, 10.f);
        previous = value;
    }
    EXPECT_NEAR(value, 10.f, 0.01f);

    float limited = 0.f, v2 = 0.f;
    // One second at a maximum speed of 5 cannot cover more than 5 units.
    for (int frame = 0; frame < 60; ++frame) limited = Mathf::SmoothDamp(limited, 100.f, v2, 0.3f, 1.f / 60.f, 5.f);
    EXPECT_LE(limited, 5.01f);
}

TEST(MathfTest, SmoothDampWithZeroDeltaTimeKeepsState) {
    float velocity = 2.f;
    // With no time elapsed, deriving velocity from the change in position would be 0 / 0, and a
    // NaN would spoil later frames.
    EXPECT_EQ(Mathf::SmoothDamp(10.f, 10.f, velocity, 0.3f, 0.f), 10.f);
    EXPECT_EQ(velocity, 2.f);
    EXPECT_FALSE(std::isnan(Mathf::SmoothDamp(10.f, 10.f, velocity, 0.3f, 1.f / 60.f)));
}

TEST(MathfTest, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(1.f, 1.f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.f, 1.001f));
    // The tolerance grows with magnitude: 0.5 passes at a million, while 0.001 fails at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.f, 0.f));
    EXPECT_FALSE(Mathf::Approximately(0.f, 1e-30f));
}

TEST(MathfTest, PowersOfTwo) {
    struct Case { int in; bool isPow; int next; int closest; };
    // Zero and negatives map to 1. Ties go up, as with 3 and 6; 90 is 26 from 64 and 38 from 128,
    // so 64 is closest. 1 << 30 is the largest power an int holds and must map to itself.
    const Case cases[] = {{0, false, 1, 1},    {1, true, 1, 1},      {2, true, 2, 2},       {3, false, 4, 4},
                          {5, false, 8, 4},    {6, false, 8, 8},     {7, false, 8, 8},      {90, false, 128, 64},
                          {100, false, 128, 128}, {1024, true, 1024, 1024}, {-4, false, 1, 1}, {1 << 30, true, 1 << 30, 1 << 30}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPow) << c.in;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest) << c.in;
    }
}

}  // namespace
}  // namespace Engine
