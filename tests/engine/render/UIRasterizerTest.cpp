/*
 * Checks UIRasterizer against a slow floating-point model of the same drawing. A table of draw
 * commands is drawn over three kinds of background, once by the rasterizer into a RenderTexture
 * and once by ReferenceQuad into a copy of the same pixels. The two results are then compared
 * channel by channel with a small tolerance. The command is the shared input of both sides, so a
 * new shape, fill or texture mode needs support in the model as well as an entry in the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "TestSupport/RuntimeTest.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UIRasterizer.h"

namespace Engine {
namespace {

// Every pixel worked out on its own in floating point: the centre through the inverse mapping,
// the fill, the ellipse's edge, the nearest texel, straight-alpha source over.
class ReferenceQuad {
public:
    // Inverse writes its result into toLocal, which Sample uses to map each screen pixel back into
    // the rectangle's own space.
    explicit ReferenceQuad(const UIDrawCommand& c) : c(c) { c.toScreen.Inverse(toLocal); }

    void Draw(std::vector<Color32>& pixels, int width, int height) const {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                Color color;
                float coverage;
                if (Sample(x, y, color, coverage)) Blend(pixels[static_cast<size_t>(y * width + x)], color, coverage);
            }
    }

private:
    // Returns false where the pixel must stay untouched. The two output arguments are meaningful
    // only after a true result, and coverage may already have been written when a later test
    // rejects the pixel.
    bool Sample(int x, int y, Color& color, float& coverage) const {
        const Rect& r = c.rect;
        // Samples at the pixel's centre. Under a plain shift of (8, 6), pixel (8, 6) has its
        // centre at (8.5, 6.5) and lands on local (0.5, 0.5).
        Vector2 p = toLocal.Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
        // The low edges belong to the rectangle and the high edges do not, so a centre lying
        // exactly on an edge shared by two rectangles is drawn once.
        if (p.x < r.XMin() || p.x >= r.XMax() || p.y < r.YMin() || p.y >= r.YMax()) return false;
        float u = (p.x - r.x) / r.width, v = (p.y - r.y) / r.height;
        if (c.fill == UIFill::Horizontal && u > c.fillAmount) return false;
        if (c.fill == UIFill::Radial360) {
            // Clockwise from straight down, around the centre.
            float dx = u - 0.5f, dy = v - 0.5f;
            float ccw = std::atan2(dx, -dy);
            // Negating the angle reverses its direction, and the next line wraps the result into 0
            // to 1. At u = 0.25, v = 0.5 the angle is minus a quarter turn, so turns is 0.25 and a
            // fill of 0.3 keeps the pixel; at u = 0.75 turns is -0.25, wraps to 0.75 and is cut.
            float turns = -ccw / (2.f * std::numbers::pi_v<float>);
            if (turns < 0.f) turns += 1.f;
            if (turns > c.fillAmount) return false;
        }
        coverage = 1.f;
        if (c.shape == UIShape::Ellipse) {
            float rx = r.width * 0.5f, ry = r.height * 0.5f, radius = std::min(rx, ry);
            // The square root of the determinant's size is the average number of screen pixels per
            // local unit. It is 1 for a pure rotation or shift, so the soft edge stays about one
            // pixel wide at other scales too.
            float ppu = std::sqrt(std::abs(c.toScreen.m00 * c.toScreen.m11 - c.toScreen.m01 * c.toScreen.m10));
            float dx = p.x - r.Center().x, dy = p.y - r.Center().y;
            // Distance scaled so that the ellipse's edge is at 1, whatever its two radii are.
            float dist = std::sqrt(dx * dx / (rx * rx) + dy * dy / (ry * ry));
            // Coverage is 0.5 on the edge, reaches 1 about half a pixel inside and 0 about half a
            // pixel outside. The distance is turned into pixels through the smaller radius, which
            // is exact for a circle and approximate along the longer axis of an ellipse.
            coverage = Mathf::Clamp01(0.5f - (dist - 1.f) * radius * ppu);
            // The inner edge gets the same ramp, reversed, and the smaller coverage wins. For the
            // 50 by 36 ring the radius is 18 and the width 4, so the hole begins at 1 - 4 / 18,
            // about 0.78 of the way out.
            if (c.ringWidth > 0.f)
                coverage = std::min(coverage, Mathf::Clamp01(0.5f - (1.f - c.ringWidth / radius - dist) * radius * ppu));
            if (coverage <= 0.f) return false;
        }
        color = c.color;
        // With no texture, or one that is not a Texture2D, the cast gives null and the command's
        // plain colour is used.
        if (auto* texture = dynamic_cast<const Texture2D*>(c.texture.Get())) {
            const Rect& tr = c.textureRect;
            bool sliced = c.border.x > 0.f || c.border.y > 0.f || c.border.z > 0.f || c.border.w > 0.f;
            float tx = sliced ? Slice(p.x, r.XMin(), r.XMax(), tr.XMin(), tr.XMax(), c.border.x, c.border.z) : tr.x + u * tr.width;
            float ty = sliced ? Slice(p.y, r.YMin(), r.YMax(), tr.YMin(), tr.YMax(), c.border.y, c.border.w) : tr.y + v * tr.height;
            // Truncation picks the nearest texel, and the clamp keeps the index valid when
            // rounding puts a coordinate on the far edge: 8.0 in a picture 8 wide becomes 7.
            int ix = std::clamp(static_cast<int>(tx), 0, texture->Width() - 1);
            int iy = std::clamp(static_cast<int>(ty), 0, texture->Height() - 1);
            color = color * static_cast<Color>(texture->GetPixels32()[static_cast<size_t>(iy * texture->Width() + ix)]);
        }
        return true;
    }
    // Maps one axis of a nine-sliced picture. The two borders keep one texel per local unit and
    // the middle stretches over what remains. With size 70, texture 0 to 8 and borders 2 and 3,
    // local 1 gives 1, local 69 gives 7, and local 35 gives 2 + 33 / 65 * 3, about 3.52.
    static float Slice(float local, float min, float max, float texMin, float texMax, float low, float high) {
        float size = max - min, d = local - min;
        if (d < low) return texMin + d;
        if (max - local < high) return texMax - (max - local);
        return texMin + low + (d - low) / (size - low - high) * (texMax - texMin - low - high);
    }
    // Source over with colours not multiplied by alpha, so the mix is divided by the resulting
    // alpha. A source of 0.6 over 0.5 gives 0.6 + 0.5 * 0.4 = 0.8. The early return also keeps
    // that division away from zero, since any positive source alpha makes the result positive.
    static void Blend(Color32& dst, Color color, float coverage) {
        float a = color.a * coverage;
        if (a <= 0.f) return;
        Color d = static_cast<Color>(dst);
        float outA = a + d.a * (1.f - a);
        auto mix = [&](float s, float t) { return (s * a + t * d.a * (1.f - a)) / outA; };
        dst = Color32(Color{mix(color.r, d.r), mix(color.g, d.g), mix(color.b, d.b), outA});
    }

    // Held by reference, so the command must outlive this object.
    const UIDrawCommand& c;
    Affine2D toLocal;
};

struct QuadCase {
    const char* name;
    UIDrawCommand command;
};

// Sets the rectangle, colour and shift; shape, fill, texture and the rest keep the command's
// defaults until a case changes them.
UIDrawCommand Quad(Rect rect, Color color) {
    UIDrawCommand c;
    c.rect = rect;
    c.color = color;
    c.toScreen.tx = 8.f;
    c.toScreen.ty = 6.f;
    return c;
}

class UIRasterizerTest : public TestSupport::RuntimeTest {
protected:
    static constexpr int W = 96, H = 72;

    // Each channel follows a different pattern, so a wrongly chosen texel shows up as a colour
    // difference. Every third texel is opaque and the others have alpha from 4 to 248, which mixes
    // solid and translucent texels within one picture.
    Texture2D* Picture() {
        auto* texture = runtime->CreateAsset<Texture2D>(8, 8);
        std::vector<Color32> texels;
        for (int i = 0; i < 64; ++i)
            texels.emplace_back(static_cast<std::uint8_t>(i * 4), static_cast<std::uint8_t>(255 - i * 3),
                                static_cast<std::uint8_t>((i * 37) % 256), static_cast<std::uint8_t>(i % 3 == 0 ? 255 : i * 4));
        texture->SetPixels32(texels);
        return texture;
    }
    std::vector<QuadCase> Cases() {
        Texture2D* picture = Picture();
        std::vector<QuadCase> cases;
        cases.push_back({"OpaqueRectangle", Quad({0.f, 0.f, 60.f, 40.f}, {0.2f, 0.6f, 0.9f, 1.f})});
        // After the shift this spans -12 to 118 by -4 to 86, past all four sides of the 96 by 72
        // frame, so it tests clipping.
        cases.push_back({"TranslucentRectangle", Quad({-20.f, -10.f, 130.f, 90.f}, {0.9f, 0.1f, 0.3f, 0.6f})});
        auto sliced = Quad({0.f, 0.f, 70.f, 50.f}, {1.f, 0.5f, 0.25f, 0.8f});
        sliced.texture = picture;
        sliced.textureRect = {0.f, 0.f, 8.f, 8.f};
        // Order is low x, low y, high x, high y. The unequal 2 and 3 along x would expose swapped
        // sides.
        sliced.border = {2.f, 2.f, 3.f, 2.f};
        cases.push_back({"TintedSlicedPicture", sliced});
        auto plain = Quad({3.f, 4.f, 61.f, 37.f}, Color::White());
        plain.texture = picture;
        plain.textureRect = {0.f, 0.f, 8.f, 8.f};
        cases.push_back({"PlainStretchedPicture", plain});
        auto disc = Quad({0.f, 0.f, 50.f, 36.f}, {0.3f, 0.9f, 0.4f, 0.8f});
        disc.shape = UIShape::Ellipse;
        cases.push_back({"Disc", disc});
        auto ring = disc;
        ring.ringWidth = 4.f;
        cases.push_back({"Ring", ring});
        auto gauge = Quad({0.f, 0.f, 48.f, 48.f}, {1.f, 0.8f, 0.1f, 1.f});
        gauge.shape = UIShape::Ellipse;
        gauge.fill = UIFill::Radial360;
        gauge.fillAmount = 0.3f;
        cases.push_back({"RadialFilledDisc", gauge});
        auto bar = Quad({0.f, 0.f, 64.f, 12.f}, {0.5f, 0.5f, 1.f, 0.7f});
        bar.fill = UIFill::Horizontal;
        // The cut is at 0.45 * 64 = 28.8, inside a pixel: the centre at 28.5 is drawn and the one
        // at 29.5 is not.
        bar.fillAmount = 0.45f;
        cases.push_back({"HorizontalFill", bar});
        auto turned = sliced;
        const float angle = 30.f * Mathf::Deg2Rad;
        // Replaces the whole transform, including the shift from Quad. The corner at (70, 50)
        // lands near (65.6, 83.3), below the frame, so a turned edge is clipped too.
        turned.toScreen = {std::cos(angle), -std::sin(angle), 30.f, std::sin(angle), std::cos(angle), 5.f};
        cases.push_back({"TurnedPicture", turned});
        return cases;
    }
};

// Each fast path against the plain per-pixel drawing, over an opaque frame, a translucent one and
// one with translucent pixels here and there, within the rounding of 8-bit fixed point.
TEST_F(UIRasterizerTest, EveryFastPathDrawsWhatThePlainPerPixelDrawingDraws) {
    for (const auto& c : Cases())
        for (int alpha : {255, 128, -1}) {
            std::vector<Color32> background;
            for (int i = 0; i < W * H; ++i)
                background.emplace_back(static_cast<std::uint8_t>(i % 200), static_cast<std::uint8_t>((i / W) * 3),
                                        static_cast<std::uint8_t>(90),
                                        static_cast<std::uint8_t>(alpha >= 0 ? alpha : i % 7 == 0 ? 100 : 255));
            RenderTexture target(W, H, 0);
            // Both sides start from identical pixels, so any difference afterwards comes from the
            // drawing.
            target.ColorBuffer() = background;
            UIRasterizer(target).Submit(c.command);
            std::vector<Color32> expected = background;
            ReferenceQuad(c.command).Draw(expected, W, H);
            int worst = 0, changed = 0;
            for (size_t i = 0; i < expected.size(); ++i) {
                const Color32 got = target.ColorBuffer()[i], want = expected[i];
                worst = std::max({worst, std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b),
                                  std::abs(got.a - want.a)});
                // Counts pixels changed by the reference, not by the rasterizer. Without this
                // floor, a case that fell outside the frame would pass with nothing drawn on
                // either side.
                changed += want != background[i];
            }
            EXPECT_LE(worst, 2) << c.name << " over alpha " << alpha;
            EXPECT_GT(changed, 100) << c.name << " drew too little to show anything";
        }
}

} // namespace
} // namespace Engine
