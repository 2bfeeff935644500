/*
 * Evaluates the easing curves at fixed points and compares them with values worked out by hand.
 * One test pins the shape of each listed curve through its midpoint, the other checks the ends and
 * the clamping over a range of the enum.
 */
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"

using namespace Engine;

namespace {

TEST(EasingTest, CurvesAtTheStartMiddleAndEnd) {
    struct Case {
        Ease ease;
        float half;
    };
    // Midpoints follow from the formulas: InQuad is 0.5 squared, 0.25, and OutQuad mirrors it as 1
    // - 0.25. InExpo is 2 to the power -5, 0.03125. The Back curves leave the range 0 to 1 on
    // purpose.
    const Case cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},
        {Ease::InSine, 1.f - 0.70710678f}, {Ease::OutSine, 0.70710678f}, {Ease::InOutSine, 0.5f},
        {Ease::InQuart, 0.0625f},   {Ease::OutQuart, 0.9375f},   {Ease::InExpo, 0.03125f},
        {Ease::OutExpo, 0.96875f},  {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f},
        {Ease::OutBounce, 0.765625f}, {Ease::InBounce, 0.234375f}, {Ease::InOutBounce, 0.5f},
        {Ease::InOutElastic, 0.5f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.f), 0.f, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1.f), 1.f, 1e-5f);
    }
}

TEST(EasingTest, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    // Counts through the enum's numbers, so the values from Linear to InOutBounce must have no
    // gaps.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        auto ease = static_cast<Ease>(e);
        SCOPED_TRACE(e);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.f), 0.f, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.f), 1.f, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(ease, -1.f), 0.f, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(ease, 2.f), 1.f, 1e-5f);
    }
}

} // namespace
