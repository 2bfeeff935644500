/*
 * Checks how a slider turns pointer positions and set values into its value, and when it notifies.
 * Pointer tests feed events at canvas positions and expect the share of the handle's travel that
 * lies before the pointer, mapped onto the value range. The fixture's listener appends reported
 * values to a vector, so tests can tell a change that was notified from one that was refused,
 * repeated or silent.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TestSupport/UITest.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace Engine;

// A 200 x 20 slider centred at (400, 300): its handle slides between x 310 and 490.
class SliderTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        slider = UI::CreateSlider("Slider", Root());
        Place(slider->GetComponent<RectTransform>(), {400.f, 300.f}, {200.f, 20.f});
        slider->OnValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
    Slider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, PressDragAndReleaseMoveTheValueWithThePointer) {
    slider->SetMaxValue(10.f);
    // The handle's travel is 180 long and starts at x 310: (355 - 310) / 180 = 0.25, and a quarter
    // of the range of 10 is 2.5.
    events->PointerDown(0, {355.f, 300.f});
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    events->PointerMove(0, {356.f, 300.f}); // dragging starts at once, not after a threshold
    events->PointerMove(0, {445.f, 350.f}); // off the slider vertically still drags
    events->PointerMove(0, {900.f, 300.f}); // beyond the end stops at the maximum
    events->PointerUp(0, {900.f, 300.f});
    events->PointerMove(0, {310.f, 300.f}); // released: a hover moves nothing
    // One notice for the press and one for each of the three drags. Raising the maximum left the
    // value at 0, and the release came where the value was already 10, so neither adds one.
    EXPECT_EQ(values.size(), 4u);
    // The third notice belongs to the drag to x 445: (445 - 310) / 180 = 0.75.
    EXPECT_FLOAT_EQ(values[2], 7.5f);
    EXPECT_FLOAT_EQ(slider->Value(), 10.f);
    // The fill reaches the value and the handle sits on it.
    EXPECT_EQ(slider->FillRect()->AnchorMax().x, 1.f);
    EXPECT_EQ(slider->HandleRect()->AnchorMin().x, 1.f);
}

TEST_F(SliderTest, SetValuesAreClampedRoundedAndNotifiedOnlyOnARealChange) {
    slider->SetMinValue(-1.f);
    slider->SetMaxValue(1.f);
    struct Case {
        const char* name;
        float input;
        bool whole;
        float expected;
        bool notified;
    };
    // Order matters: a case starts from the value the one before it left. So "same again" repeats
    // 0.25, and the two non-finite inputs must leave the -1 of "below" in place. Infinity is
    // refused, not clamped to 1.
    const Case cases[] = {
        {"inside", 0.25f, false, 0.25f, true},
        {"same again", 0.25f, false, 0.25f, false},
        {"above", 7.f, false, 1.f, true},
        {"below", -7.f, false, -1.f, true},
        {"not a number", NAN, false, -1.f, false},
        {"infinite", INFINITY, false, -1.f, false},
        {"rounded", 0.6f, true, 1.f, true},
        {"rounded down", 0.4f, true, 0.f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        slider->SetWholeNumbers(c.whole);
        // Cleared after the rounding mode is set, so a notice from that switch would not be
        // counted.
        values.clear();
        slider->SetValue(c.input);
        EXPECT_FLOAT_EQ(slider->Value(), c.expected);
        EXPECT_EQ(values.size(), c.notified ? 1u : 0u);
    }
    slider->SetWholeNumbers(false);
    values.clear();
    slider->SetValueWithoutNotify(0.f);
    // The call before repeats the 0 the last case left, but this one is a real change and must
    // still stay silent. In the range -1 to 1 it reads (-0.5 + 1) / 2 = 0.25.
    slider->SetValueWithoutNotify(-0.5f);
    EXPECT_TRUE(values.empty());
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.25f);
    // A narrower range clamps the value, with a notice.
    slider->SetMinValue(0.f);
    EXPECT_EQ(values, std::vector<float>{0.f});
}

TEST_F(SliderTest, ReversedAndVerticalDirectionsMapThePointerTheirWay) {
    struct Case {
        Slider::Direction direction;
        Vector2 size;
        Vector2 press;
        float expected;
    };
    // From right to left, 45 / 180 of the way from the left end is 0.75 from the right. The
    // vertical sliders span y 200 to 400, so a press at 350 is 0.75 from the bottom and 0.25 from
    // the top.
    const Case cases[] = {
        {Slider::Direction::RightToLeft, {200.f, 20.f}, {355.f, 300.f}, 0.75f},
        {Slider::Direction::BottomToTop, {20.f, 200.f}, {400.f, 350.f}, 0.75f},
        {Slider::Direction::TopToBottom, {20.f, 200.f}, {400.f, 350.f}, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        auto* made = UI::CreateSlider("Other", Root());
        made->SetDirection(c.direction);
        Place(made->GetComponent<RectTransform>(), {400.f, 300.f}, c.size);
        // The builder insets the slide area along x only: a vertical one spans the whole height.
        if (c.size.y > c.size.x) made->HandleRect()->ParentRectTransform()->SetSizeDelta({0.f, 0.f});
        // The fixture's slider has the same centre and is switched off so that it cannot take the
        // press.
        slider->GetSceneObject()->SetActive(false);
        events->PointerDown(1, c.press);
        events->PointerUp(1, c.press);
        EXPECT_NEAR(made->NormalizedValue(), c.expected, 1e-5f);
        // Removed at once, so the next round's slider does not share its place with this one.
        Object::DestroyImmediate(made->GetSceneObject());
    }
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
    slider->SetInteractable(false);
    events->PointerDown(0, {450.f, 300.f});
    events->PointerMove(0, {480.f, 300.f});
    // An interactable slider would have gone to (450 - 310) / 180 of its range, about 0.78.
    EXPECT_EQ(slider->Value(), 0.f);
    EXPECT_TRUE(values.empty());
}

} // namespace
