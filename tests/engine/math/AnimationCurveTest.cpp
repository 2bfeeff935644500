#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {
namespace {

TEST(AnimationCurveTest, HelpersEvaluateAcrossAndOutsideTheirKeys) {
    struct Case { const char* name; AnimationCurve curve; float t; float expected; };
    const Case cases[] = {
        {"linear start", AnimationCurve::Linear(0, 0, 1, 1), 0.f, 0.f},
        {"linear quarter", AnimationCurve::Linear(0, 0, 1, 1), 0.25f, 0.25f},
        {"linear end", AnimationCurve::Linear(0, 0, 1, 1), 1.f, 1.f},
        {"linear before is clamped in time", AnimationCurve::Linear(0, 0, 1, 1), -2.f, 0.f},
        {"linear after is clamped in time", AnimationCurve::Linear(0, 0, 1, 1), 3.f, 1.f},
        {"linear offset range", AnimationCurve::Linear(2, 10, 4, 20), 3.5f, 17.5f},
        {"falling line", AnimationCurve::Linear(0, 1, 1, 0), 0.75f, 0.25f},
        {"ease quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease three quarters", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.75f, 0.84375f},
        {"ease scaled", AnimationCurve::EaseInOut(0, 0, 2, 10), 0.5f, 1.5625f},
        {"constant inside", AnimationCurve::Constant(0, 1, 0.4f), 0.6f, 0.4f},
        {"constant outside", AnimationCurve::Constant(0, 1, 0.4f), 9.f, 0.4f},
        {"degenerate line", AnimationCurve::Linear(1, 3, 1, 5), 1.f, 3.f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurveTest, TangentsShapeSegmentsAndOutputIsNotClamped) {
    // Leaving steeply makes the curve pass its end value before settling on it.
    AnimationCurve backOut{{0.f, 0.f, 0.f, 4.f}, {1.f, 1.f, 0.f, 0.f}};
    EXPECT_NEAR(backOut.Evaluate(0.5f), 1.f, 1e-5f);
    EXPECT_NEAR(backOut.Evaluate(0.75f), 1.03125f, 1e-5f);
    EXPECT_NEAR(backOut.Evaluate(1.f), 1.f, 1e-6f);

    // Keys given out of order are sorted; a middle key above the ends is reached exactly.
    AnimationCurve peak{{1.f, 1.f}, {0.f, 0.f}, {0.5f, 2.f}};
    ASSERT_EQ(peak.Length(), 3);
    EXPECT_EQ(peak.Keys().front().time, 0.f);
    EXPECT_NEAR(peak.Evaluate(0.25f), 1.f, 1e-5f);
    EXPECT_NEAR(peak.Evaluate(0.5f), 2.f, 1e-5f);
    EXPECT_NEAR(peak.Evaluate(0.75f), 1.5f, 1e-5f);

    // Dipping below the start.
    AnimationCurve anticipate{{0.f, 0.f, 0.f, -3.f}, {1.f, 1.f, 0.f, 0.f}};
    EXPECT_LT(anticipate.Evaluate(0.1f), 0.f);
}

TEST(AnimationCurveTest, SparseAndSteppedCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.f);
    AnimationCurve single{{0.3f, 7.f}};
    EXPECT_EQ(single.Evaluate(-1.f), 7.f);
    EXPECT_EQ(single.Evaluate(5.f), 7.f);

    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve stepped{{0.f, 0.f, 0.f, inf}, {1.f, 1.f, inf, 0.f}};
    EXPECT_EQ(stepped.Evaluate(0.99f), 0.f);
    EXPECT_EQ(stepped.Evaluate(1.f), 1.f);

    AnimationCurve curve;
    curve.SetKeys({{1.f, 4.f}, {0.f, 2.f}});
    EXPECT_NEAR(curve.Evaluate(0.5f), 3.f, 1e-5f);
}

} // namespace
} // namespace Engine
