/*
 * Checks the seeded random source for repeatable sequences, ranges, rough evenness and the shape
 * of its points and rotations. The generator's state is shared by all calls, so each test seeds it
 * first and sees the same numbers on every run.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <vector>

using namespace Engine;

namespace {

// Restarts the generator and takes 8 rounds of 6 values, 48 in all. Floats are kept as bits to
// make equality exact, and mixing the kinds of call would expose one that the seed doesn't govern.
std::vector<uint32_t> Draws(uint32_t seed)
{
    Random::InitState(seed);
    std::vector<uint32_t> out;
    for (int i = 0; i < 8; ++i) {
        out.push_back(std::bit_cast<uint32_t>(Random::Value()));
        out.push_back(static_cast<uint32_t>(Random::Range(-1000, 1000)));
        out.push_back(std::bit_cast<uint32_t>(Random::Range(-5.f, 5.f)));
        out.push_back(std::bit_cast<uint32_t>(Random::InsideUnitCircle().x));
        out.push_back(std::bit_cast<uint32_t>(Random::OnUnitSphere().z));
        out.push_back(std::bit_cast<uint32_t>(Random::Rotation().w));
    }
    return out;
}

TEST(Random, ASeedFixesTheWholeSequence)
{
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_EQ(Draws(0), Draws(0));
    EXPECT_NE(Draws(42), Draws(43));
    EXPECT_NE(Draws(0), Draws(1));
}

TEST(Random, FloatsStayInsideTheirInclusiveRange)
{
    Random::InitState(7);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        sum += v;
        const float r = Random::Range(0.1f, 0.3f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.3f);
        // Bounds given in reverse order are accepted and span the same interval.
        const float reversed = Random::Range(2.f, -2.f);
        ASSERT_GE(reversed, -2.f);
        ASSERT_LE(reversed, 2.f);
    }
    EXPECT_NEAR(sum / 20000, 0.5, 0.02);
    EXPECT_EQ(Random::Range(3.f, 3.f), 3.f);
}

TEST(Random, IntegerRangeExcludesItsUpperBoundAndHitsEveryValue)
{
    Random::InitState(11);
    std::array<int, 6> counts{};
    for (int i = 0; i < 6000; ++i) {
        const int v = Random::Range(-2, 4);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 4);
        // Adding 2 maps -2..3 to slots 0..5. With 6000 draws each slot expects about 1000.
        ++counts[static_cast<size_t>(v + 2)];
    }
    for (const int c : counts) {
        EXPECT_GT(c, 800);
        EXPECT_LT(c, 1200);
    }
    for (int i = 0; i < 1000; ++i) {
        // This span is 4294967295, too large for an int, so the width can't be worked out in int.
        const int wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    // An upper bound at or below the lower one yields the lower one: {5, 4} gives 5.
    const int empty[][2] = {{5, 5}, {5, 4}, {0, INT_MIN}, {INT_MAX, INT_MAX}};
    for (const auto& c : empty) {
        EXPECT_EQ(Random::Range(c[0], c[1]), c[0]);
    }
}

TEST(Random, PointsAndRotationsHaveTheirShape)
{
    Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.f);
        ASSERT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.f);
        ASSERT_NEAR(Random::OnUnitSphere().Magnitude(), 1.f, 1e-5f);
        const Quaternion q = Random::Rotation();
        ASSERT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.f, 1e-5f);
    }
}

} // namespace
