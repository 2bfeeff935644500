/*
 * Covers float colors and their conversions to and from hex text, 8-bit colors, HSV and linear
 * space. Float channels may lie outside 0 to 1; the hex and 8-bit conversions clamp them, while
 * HSV keeps bright values unless told otherwise. Several tests convert there and back, so a change
 * to one direction usually needs a matching change in the other.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Color32.h"
#include "tests/engine/math/MathTestHelpers.h"

namespace Engine {
namespace {

using MathTest::Near;

TEST(ColorTest, DefaultsAndOperators) {
    EXPECT_EQ(Color(), Color(0.f, 0.f, 0.f, 0.f));
    // Three-argument colors are opaque, unlike the default color, whose alpha is 0.
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.f);
    EXPECT_EQ(Color::Clear().a, 0.f);
    EXPECT_EQ(Color::Grey(), Color::Gray());
    EXPECT_EQ(Color(1.f, 0.5f, 0.f, 1.f) * Color(0.5f, 0.5f, 1.f, 0.5f), Color(0.5f, 0.25f, 0.f, 0.5f));
    // Scaling by a number scales alpha as well.
    EXPECT_EQ(Color::White() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2.f), Color::White());
    EXPECT_EQ(Color::LerpUnclamped(Color::Black(), Color(0.5f, 0.5f, 0.5f, 1.f), 2.f), Color(1.f, 1.f, 1.f, 1.f));
    EXPECT_FLOAT_EQ(Color(0.2f, 0.9f, 0.4f).MaxColorComponent(), 0.9f);
    EXPECT_NEAR(Color::White().Grayscale(), 1.f, 1e-6f);
}

TEST(ColorTest, HtmlStrings) {
    struct Case { Color c; const char* rgb; const char* rgba; };
    // Channels clamp, then round to the nearest byte: 0.5 * 255 = 127.5 gives 128, or 80 in hex,
    // and 0.2 * 255 = 51 gives 33.
    const Case cases[] = {
        {Color(1.f, 0.5f, 0.f, 1.f), "FF8000", "FF8000FF"},
        {Color::Clear(), "000000", "00000000"},
        {Color(2.f, -1.f, 0.2f, 0.5f), "FF0033", "FF003380"},
        {Color(10.f / 255.f, 171.f / 255.f, 205.f / 255.f, 1.f), "0AABCD", "0AABCDFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Color::ToHtmlStringRGB(c.c), c.rgb);
        EXPECT_EQ(Color::ToHtmlStringRGBA(c.c), c.rgba);
    }
}

TEST(ColorTest, ParsesHexHtmlStrings) {
    struct Case { const char* text; Color expected; };
    // Short forms repeat each digit, so 8 reads as 88 hex, which is 136 and not 128.
    const Case good[] = {
        {"#FF8000", Color(1.f, 128.f / 255.f, 0.f, 1.f)},
        {"#ff8000", Color(1.f, 128.f / 255.f, 0.f, 1.f)},
        {"#FF800080", Color(1.f, 128.f / 255.f, 0.f, 128.f / 255.f)},
        {"#F80", Color(1.f, 136.f / 255.f, 0.f, 1.f)},
        {"#F808", Color(1.f, 136.f / 255.f, 0.f, 136.f / 255.f)},
        {"#0aABcD", Color(10.f / 255.f, 171.f / 255.f, 205.f / 255.f, 1.f)},
    };
    for (const Case& c : good) {
        Color parsed;
        ASSERT_TRUE(Color::TryParseHtmlString(c.text, parsed)) << c.text;
        EXPECT_TRUE(Near(parsed, c.expected)) << c.text;
    }
    // Rejected for a missing #, a digit count other than 3, 4, 6 or 8, or a character that is not
    // a hex digit. Color names are not accepted either.
    const char* bad[] = {"", "#", "FF8000", "#FF800", "#FF80001", "#GG0000", "#FF 000", "red"};
    for (const char* text : bad) {
        // A failed parse must leave the output as it was, so callers can preset a fallback.
        Color untouched(0.1f, 0.2f, 0.3f, 0.4f);
        EXPECT_FALSE(Color::TryParseHtmlString(text, untouched)) << text;
        EXPECT_EQ(untouched, Color(0.1f, 0.2f, 0.3f, 0.4f)) << text;
    }
}

TEST(ColorTest, Color32ConversionRoundsAndClamps) {
    // Each byte value must survive the trip through float; truncating instead of rounding could
    // lose 1 where the product lands just below a whole number.
    for (int i = 0; i < 256; ++i) {
        auto b = static_cast<std::uint8_t>(i);
        Color32 c(b, b, b, b);
        EXPECT_EQ(Color32(static_cast<Color>(c)), c) << i;
    }
    EXPECT_EQ(Color32(Color(0.5f, 2.f, -1.f, 1.f)), Color32(128, 255, 0, 255));
    EXPECT_EQ(Color32(Color(0.6f / 255.f, 0.4f / 255.f, 254.6f / 255.f, 0.f)), Color32(1, 0, 255, 0));
    EXPECT_EQ(Color32(Color(std::nanf(""), 0.25f, 0.75f, 1.f)), Color32(0, 64, 191, 255)) << "NaN reads as 0";
    EXPECT_EQ(static_cast<Color>(Color32(255, 0, 51, 255)), Color(1.f, 0.f, 0.2f, 1.f));
    // Byte interpolation truncates 127.5 to 127, whereas converting the float 0.5 above rounds it
    // to 128.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f), Color32(127, 127, 127, 127));
}

TEST(ColorTest, HSVConversions) {
    struct Case { Color rgb; float h, s, v; };
    // Hue is a fraction of a full turn. For (0.2, 0.4, 0.3) green is largest and the spread is
    // 0.2, so hue is (2 + (0.3 - 0.2) / 0.2) / 6 = 0.41667 and saturation 0.2 / 0.4 = 0.5. Greys
    // have no hue and report 0.
    const Case cases[] = {
        {Color::Red(), 0.f, 1.f, 1.f},           {Color::Green(), 1.f / 3.f, 1.f, 1.f},
        {Color::Blue(), 2.f / 3.f, 1.f, 1.f},    {Color(1.f, 1.f, 0.f), 1.f / 6.f, 1.f, 1.f},
        {Color::Magenta(), 5.f / 6.f, 1.f, 1.f}, {Color::Gray(), 0.f, 0.f, 0.5f},
        {Color::Black(), 0.f, 0.f, 0.f},         {Color(0.5f, 0.25f, 0.25f), 0.f, 0.5f, 0.5f},
        {Color(0.2f, 0.4f, 0.3f), 0.41666667f, 0.5f, 0.4f},
    };
    for (const Case& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb;
        EXPECT_NEAR(s, c.s, 1e-5f) << c.rgb;
        EXPECT_NEAR(v, c.v, 1e-5f) << c.rgb;
        EXPECT_TRUE(Near(Color::HSVToRGB(c.h, c.s, c.v), c.rgb)) << c.rgb;
    }
    // Hue wraps: 1 is red again, and -1/6 is the same as 5/6, magenta.
    EXPECT_TRUE(Near(Color::HSVToRGB(1.f, 1.f, 1.f), Color::Red()));
    EXPECT_TRUE(Near(Color::HSVToRGB(-1.f / 6.f, 1.f, 1.f), Color::Magenta()));
    EXPECT_TRUE(Near(Color::HSVToRGB(0.f, 0.f, 2.f), Color(2.f, 2.f, 2.f)));
    // The last argument turns off the high dynamic range, so the value 2 is clamped to 1.
    EXPECT_TRUE(Near(Color::HSVToRGB(0.f, 0.f, 2.f, false), Color::White()));
}

TEST(ColorTest, LinearAndGamma) {
    EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f).Linear().r, 0.2140411f, 1e-5f);
    EXPECT_NEAR(Color(0.2140411f, 0.f, 1.f).Gamma().r, 0.5f, 1e-5f);
    // Very dark values use the straight part of the sRGB curve, a plain division by 12.92.
    EXPECT_NEAR(Color(0.01f, 0.f, 0.f).Linear().r, 0.01f / 12.92f, 1e-7f);
    // 0.03 lies on the straight part and the others on the power curve, so the round trip covers
    // both. Alpha is never converted.
    const Color c(0.8f, 0.03f, 0.4f, 0.25f);
    EXPECT_TRUE(Near(c.Linear().Gamma(), c));
    EXPECT_EQ(c.Linear().a, 0.25f);
}

}  // namespace
}  // namespace Engine
