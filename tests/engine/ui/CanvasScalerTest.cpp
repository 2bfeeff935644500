/*
 * Checks how a canvas is scaled to the screen, from the bare factor formula to what is drawn and
 * clicked. The formula is tested on its own over a table of screen sizes. The other tests build a
 * canvas with a 1280 by 720 reference that follows the screen's height, run a step so that the
 * scale and layout are worked out, and then read rectangles, recorded draw commands or clicks.
 * Sizes inside the canvas are in reference units, while corners, drawn quads and pointer positions
 * are in screen pixels.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/render/Font.h"
#include "engine/render/Screen.h"
#include "engine/render/UIDrawCommands.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace Engine {
namespace {

using TestSupport::PrintTo;

// A match of 0 follows the width, 1 follows the height, and values between blend the two. The
// factor is the number of screen pixels to one reference unit.
struct ScaleCase {
    const char* name;
    int width, height;
    float match;
    float factor;
};

class CanvasScalerFactorTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScalerFactorTest, FollowsTheWidthTheHeightOrABlendOfBoth) {
    const auto& c = GetParam();
    EXPECT_NEAR(CanvasScaler::ScreenSizeFactor({1280.f, 720.f}, c.match, c.width, c.height), c.factor, 1e-4f);
}

// In the blended case the width gives 900 / 1280 = 0.7031 and the height 600 / 720 = 0.8333, and
// the root of their product is 0.7655. A screen with no width gives 1, even though matching the
// height alone would give 0.8333.
INSTANTIATE_TEST_SUITE_P(Sizes, CanvasScalerFactorTest,
                         ::testing::Values(ScaleCase{"Reference", 1280, 720, 1.f, 1.f},
                                           ScaleCase{"FullHdByHeight", 1920, 1080, 1.f, 1.5f},
                                           ScaleCase{"PhoneByHeight", 1560, 720, 1.f, 1.f},
                                           ScaleCase{"PhoneByWidth", 1560, 720, 0.f, 1560.f / 1280.f},
                                           ScaleCase{"SmallByHeight", 900, 600, 1.f, 600.f / 720.f},
                                           // Halfway on the log scale: the geometric mean.
                                           ScaleCase{"SmallBlended", 900, 600, 0.5f, 0.76547f},
                                           ScaleCase{"NoArea", 0, 600, 1.f, 1.f}),
                         TestSupport::CaseName());

class CanvasScalerTest : public TestSupport::RuntimeTest {
protected:
    // This screen is narrower in shape than the reference, 3:2 against 16:9, so following the
    // height gives a different result from following the width.
    void SetUp() override { Screen::SetResolution(900, 600); }
    // With a match of 1, the factor is the screen's height over 720: 0.8333 on the 900 by 600
    // screen and 1.5 at 1920 by 1080.
    Canvas* ScaledCanvas() {
        auto* canvas = UI::CreateCanvas("Canvas");
        auto* scaler = canvas->GetSceneObject()->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1280.f, 720.f});
        scaler->SetMatchWidthOrHeight(1.f);
        return canvas;
    }
};

TEST_F(CanvasScalerTest, RefusesReferencesAndFactorsThatAreNotPositiveAndClampsTheMatch) {
    auto* scaler = UI::CreateCanvas("Canvas")->GetSceneObject()->AddComponent<CanvasScaler>();
    EXPECT_THROW(scaler->SetReferenceResolution({0.f, 720.f}), std::invalid_argument);
    // One good component does not save the pair: both have to be finite and above zero.
    EXPECT_THROW(scaler->SetReferenceResolution({1280.f, std::numeric_limits<float>::infinity()}), std::invalid_argument);
    EXPECT_THROW(scaler->SetScaleFactor(-1.f), std::invalid_argument);
    // NaN has to be refused before clamping, because it compares false with both limits and has no
    // nearest value in the range.
    EXPECT_THROW(scaler->SetMatchWidthOrHeight(std::nanf("")), std::invalid_argument);
    scaler->SetMatchWidthOrHeight(3.f);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 1.f);
    // 800 is the width the scaler starts with, so neither of the refused pairs was stored, not
    // even in part.
    EXPECT_EQ(scaler->ReferenceResolution().x, 800.f) << "a refused value changes nothing";
}

TEST_F(CanvasScalerTest, TheCanvasSpansTheScreenInReferenceUnitsAndFollowsAResize) {
    auto* canvas = ScaledCanvas();
    Step();
    // The height is 600 / 0.8333 = 720 units and the width 900 / 0.8333 = 1080, less than the
    // reference's 1280 because only the height is matched.
    EXPECT_NEAR(canvas->GetRectTransform()->GetRect().height, 720.f, 1e-3f);
    EXPECT_NEAR(canvas->GetRectTransform()->GetRect().width, 1080.f, 1e-3f);
    std::array<Vector3, 4> corners;
    canvas->GetRectTransform()->GetWorldCorners(corners);
    // The corner at index 2 is the top-right one. It stays at the screen's own size, because the
    // scale sits between the canvas's units and the world.
    EXPECT_NEAR(corners[2].x, 900.f, 1e-3f) << "world units stay screen pixels";
    EXPECT_NEAR(corners[2].y, 600.f, 1e-3f);

    // The new size has to be picked up by the next step without touching the scaler. 1920 / 1.5
    // brings the width to 1280 units.
    Screen::SetResolution(1920, 1080);
    Step();
    EXPECT_NEAR(canvas->GetRectTransform()->GetRect().width, 1280.f, 1e-3f);
    EXPECT_NEAR(canvas->ScaleFactor(), 1.5f, 1e-5f);
}

// A button pinned to the top-right corner in reference units is drawn and clicked at the same
// scaled screen rectangle.
TEST_F(CanvasScalerTest, APointerHitsAControlWhereItIsDrawn) {
    auto* canvas = ScaledCanvas();
    auto* events = UI::CreateEventSystem();
    auto* button = UI::CreateButton("Button", canvas->GetSceneObject());
    auto* rect = button->GetSceneObject()->GetComponent<RectTransform>();
    // Anchors and pivot all sit in the top-right corner, so the button grows left and down from
    // the screen's corner at (900, 600).
    rect->SetAnchorMin({1.f, 1.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetPivot({1.f, 1.f});
    rect->SetSizeDelta({120.f, 60.f});
    rect->SetAnchoredPosition({0.f, 0.f});
    int clicks = 0;
    button->OnClick.AddListener([&] { ++clicks; });
    Step();

    RecordingUIDrawSink sink;
    CanvasDrawer::DrawAll(sink);
    ASSERT_FALSE(sink.Commands().empty());
    const auto& quad = sink.Commands().front();
    // The quad's rectangle is in local units, and its transform has to be applied before it can be
    // compared with screen pixels.
    Rect drawn = quad.toScreen.Bounds(quad.rect);
    // 120 by 60 units at 0.8333 become 100 by 50 px, so the drawn button spans x 800 to 900 and y
    // 550 to 600.
    EXPECT_NEAR(drawn.XMin(), 900.f - 100.f, 1e-2f);
    EXPECT_NEAR(drawn.YMin(), 600.f - 50.f, 1e-2f);

    auto click = [&](Vector2 at) {
        events->PointerDown(0, at);
        events->PointerUp(0, at);
    };
    click({805.f, 555.f});
    EXPECT_EQ(clicks, 1) << "inside the drawn rectangle";
    // x 790 would be inside a button of 120 unscaled pixels, which starts at 780, but it is left
    // of the drawn edge at 800. The count must therefore stay at 1.
    click({900.f - 110.f, 555.f});
    EXPECT_EQ(clicks, 1) << "inside the unscaled size, outside the drawn one";
}

// Glyphs are made at their on-screen size: a 24-unit text on a canvas at 1.5 draws 36-pixel glyphs
// in the same place a 36-unit text would take on an unscaled canvas.
TEST_F(CanvasScalerTest, TextOnAScaledCanvasIsMadeAtItsScreenSize) {
    // The fixture's 900 by 600 screen would shrink the text. This size gives the factor of 1.5
    // that the test needs.
    Screen::SetResolution(1920, 1080);
    auto* canvas = ScaledCanvas();
    auto* text = UI::CreateUIObject("Label", canvas->GetSceneObject())->GetSceneObject()->AddComponent<Text>();
    text->GetRectTransform()->SetSizeDelta({400.f, 100.f});
    text->SetText("Settings");
    text->SetFontSize(24);
    Step();
    RecordingUIDrawSink sink;
    CanvasDrawer::DrawAll(sink);
    ASSERT_EQ(sink.Commands().size(), 1u);
    const auto& run = sink.Commands().front();
    ASSERT_FALSE(run.glyphs.empty());
    float tallest = 0.f;
    for (const auto& g : run.glyphs) {
        // Glyph rectangles are in canvas units and bitmaps in pixels, so a height times 1.5 has to
        // equal the bitmap's height. A bitmap made at 24 px and stretched would fail here.
        EXPECT_NEAR(g.rect.height * 1.5f, static_cast<float>(g.bitmap->height), 1e-3f) << "one texel a pixel";
        tallest = std::max(tallest, static_cast<float>(g.bitmap->height));
    }
    // This guards against both numbers being small together: letters made at size 24 would not be
    // taller than 24 texels, while at 36 the tallest one is.
    EXPECT_GT(tallest, 24.f);
}

} // namespace
} // namespace Engine
