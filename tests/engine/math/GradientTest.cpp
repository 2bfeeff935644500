/*
 * Evaluates color gradients whose color keys and alpha keys are separate lists with their own
 * times. The tests cover blending, stepping and the result without keys, and compare through one
 * helper that reports the sampled time.
 */
#include <gtest/gtest.h>

#include "engine/math/Gradient.h"

using namespace Engine;

namespace {

void ExpectColor(Color actual, Color expected, float t) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << "t=" << t;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << "t=" << t;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << "t=" << t;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << "t=" << t;
}

TEST(GradientTest, BlendsBetweenKeysAndHoldsTheEnds) {
    // Keys given out of order, with a high-dynamic-range end.
    Gradient gradient({{Color(4.f, 0.f, 0.f), 1.f}, {Color(0.f, 0.f, 1.f), 0.2f}, {Color(0.f, 1.f, 0.f), 0.6f}},
                      {{0.f, 0.f}, {1.f, 0.5f}});
    struct Sample {
        float t;
        Color expected;
    };
    // At t = 0.4 the color is halfway from blue (0.2) to green (0.6), while alpha is 0.4 / 0.5 =
    // 0.8. Before 0.2 blue is held although alpha is still rising.
    const Sample samples[] = {
        {-1.f, Color(0.f, 0.f, 1.f, 0.f)}, {0.f, Color(0.f, 0.f, 1.f, 0.f)},  {0.2f, Color(0.f, 0.f, 1.f, 0.4f)},
        {0.4f, Color(0.f, 0.5f, 0.5f, 0.8f)}, {0.6f, Color(0.f, 1.f, 0.f, 1.f)}, {0.8f, Color(2.f, 0.5f, 0.f, 1.f)},
        {1.f, Color(4.f, 0.f, 0.f, 1.f)},  {7.f, Color(4.f, 0.f, 0.f, 1.f)},
    };
    for (const Sample& s : samples) ExpectColor(gradient.Evaluate(s.t), s.expected, s.t);
}

TEST(GradientTest, FixedModeStepsToEachKeyUpToItsTime) {
    // The single alpha key applies at any time.
    Gradient gradient({{Color::Red(), 0.25f}, {Color::Green(), 0.5f}, {Color::Blue(), 1.f}}, {{0.5f, 0.f}},
                      GradientMode::Fixed);
    ExpectColor(gradient.Evaluate(0.1f), Color(1.f, 0.f, 0.f, 0.5f), 0.1f);
    ExpectColor(gradient.Evaluate(0.3f), Color(0.f, 1.f, 0.f, 0.5f), 0.3f);
    // A time exactly on a key still gives that key's color; just after it, the next key takes
    // over.
    ExpectColor(gradient.Evaluate(0.5f), Color(0.f, 1.f, 0.f, 0.5f), 0.5f);
    ExpectColor(gradient.Evaluate(0.51f), Color(0.f, 0.f, 1.f, 0.5f), 0.51f);
}

TEST(GradientTest, WithoutKeysItIsOpaqueWhite) {
    ExpectColor(Gradient().Evaluate(0.3f), Color::White(), 0.3f);
}

} // namespace
