/*
 * Checks that a colour picker keeps its hue, saturation and value in step with colours set from
 * code, with dragging and with the two textures it shows. The fixture puts a picker at a known
 * place on the screen and records the colour of each change notice. Tests then set colours or send
 * pointer events at chosen pixels, and compare the picker's state, the notices and the texture
 * pixels.
 */
#include "engine/ui/ColorPicker.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestSupport/UITest.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"

namespace {

using namespace Engine;

// A 240 x 200 picker whose lower-left corner is at (100, 100): the square spans x 100..300, the
// hue bar x 310..340, both y 100..300.
class ColorPickerTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        picker = UI::CreateColorPicker("Picker", Root());
        Place(picker->GetComponent<RectTransform>(), {220.f, 200.f}, {240.f, 200.f});
        picker->OnColorChanged.AddListener([this](Color c) { notices.push_back(c); });
    }
    ColorPicker* picker = nullptr;
    std::vector<Color> notices;
};

TEST_F(ColorPickerTest, ASetFromCodeNotifiesEvenWhenTheColourIsTheSame) {
    // The alpha of 0.3 is dropped and the colour is kept as opaque, so the second call sets the
    // very same red and still has to give a notice.
    picker->SetColor({1.f, 0.f, 0.f, 0.3f});
    picker->SetColor({1.f, 0.f, 0.f, 1.f});
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0], Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(picker->GetColor(), Color(1.f, 0.f, 0.f, 1.f));
    // A colour with NaN in it is refused whole: no third notice is given.
    picker->SetColor({NAN, 0.f, 0.f, 1.f});
    EXPECT_EQ(notices.size(), 2u);
}

TEST_F(ColorPickerTest, GreysAndBlackKeepTheHueAndSaturationPickedBefore) {
    picker->SetHsv(0.5f, 0.8f, 0.6f);
    // Black has a value of 0 and says nothing about hue or saturation, so both stay as picked and
    // a user can drag back up to the same colour.
    picker->SetColor(Color::Black());
    EXPECT_FLOAT_EQ(picker->Hue(), 0.5f);
    EXPECT_FLOAT_EQ(picker->Saturation(), 0.8f);
    EXPECT_FLOAT_EQ(picker->Value(), 0.f);
    // A grey has no hue, so 0.5 is kept, but its saturation is known to be 0 and replaces the 0.8.
    picker->SetColor(Color::Gray());
    EXPECT_FLOAT_EQ(picker->Hue(), 0.5f);
    EXPECT_FLOAT_EQ(picker->Saturation(), 0.f);
    EXPECT_EQ(picker->GetColor(), Color::Gray());
}

TEST_F(ColorPickerTest, DraggingOnTheBarPicksHueAndOnTheSquareSaturationAndValue) {
    // The bar is 200 px tall from y 100, so y 150 gives (150 - 100) / 200 = 0.25.
    events->PointerDown(0, {325.f, 150.f});
    EXPECT_NEAR(picker->Hue(), 0.25f, 1e-5f);
    // The y is 50 px above the bar and is held to its end. The hue stays at 1 and does not wrap
    // round to 0, although both are red.
    events->PointerMove(0, {200.f, 350.f}); // a drag begun on the bar stays on the hue
    EXPECT_EQ(picker->Hue(), 1.f);
    events->PointerUp(0, {200.f, 350.f});

    picker->SetHsv(0.f, 0.f, 0.f);
    // The log is emptied after the reset, so that the count below covers the pointer alone.
    notices.clear();
    events->PointerDown(0, {150.f, 250.f});
    events->PointerMove(0, {250.f, 200.f});
    events->PointerUp(0, {250.f, 200.f});
    // The last point gives (250 - 100) / 200 = 0.75 across for saturation and (200 - 100) / 200 =
    // 0.5 up for value.
    EXPECT_FLOAT_EQ(picker->Saturation(), 0.75f);
    EXPECT_FLOAT_EQ(picker->Value(), 0.5f);
    // The press and the move give one notice each, and the release adds none.
    ASSERT_EQ(notices.size(), 2u);
    // Hue 0 is red, so red takes the value 0.5 and the other two take 0.5 * (1 - 0.75) = 0.125.
    EXPECT_EQ(notices.back(), Color(0.5f, 0.125f, 0.125f, 1.f));
}

TEST_F(ColorPickerTest, TheTexturesShowTheHuesAndTheSquareOfTheCurrentHue) {
    auto* bar = dynamic_cast<Texture2D*>(picker->HueBar()->GetTexture());
    auto* box = dynamic_cast<Texture2D*>(picker->SaturationValueBox()->GetTexture());
    ASSERT_TRUE(bar && box);
    EXPECT_EQ(bar->Width(), 1);
    EXPECT_EQ(bar->Height(), ColorPicker::TextureSize);
    // Hue runs from the bottom up: red at row 0, and green a third of the way, where hue is 1/3.
    Color low = bar->GetPixel(0, 0), third = bar->GetPixel(0, ColorPicker::TextureSize / 3 + 1);
    EXPECT_GT(low.r, 0.9f);
    EXPECT_GT(third.g, 0.9f);
    EXPECT_LT(third.r, 0.1f);

    // Hue 2/3 is blue. The square's texture was fetched before this call, so the change has to be
    // painted into that same texture.
    picker->SetHsv(2.f / 3.f, 1.f, 1.f);
    Color corner = box->GetPixel(ColorPicker::TextureSize - 1, ColorPicker::TextureSize - 1);
    EXPECT_GT(corner.b, 0.9f);
    EXPECT_LT(corner.r, 0.1f);
    // The bottom row has a value of 0, so it is black whatever the hue and saturation.
    Color bottom = box->GetPixel(ColorPicker::TextureSize - 1, 0);
    EXPECT_LT(bottom.b, 0.05f);
}

} // namespace
