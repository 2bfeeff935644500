/*
 * Sets targets on progress bars, advances frames of known length and compares the value drawn on
 * the bar's control with the damped approach worked out by hand. SetValue moves only the target,
 * and the drawn value follows in later frames; SetValueNow moves both, but the control shows it on
 * the next frame. Listeners receive the drawn value in each frame, which is also what the text
 * event prints.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "NorvixGames/VixGUI/ProgressBar/ImageProgressBar.h"
#include "NorvixGames/VixGUI/ProgressBar/ShapeCircleProgressBar.h"
#include "NorvixGames/VixGUI/ProgressBar/SliderProgressBar.h"
#include "NorvixGames/VixGUI/ProgressBar/UIProgressTextEvent.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Time.h"
#include "engine/localization/CultureInfo.h"
#include "engine/ui/CircleShape.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UI.h"

using namespace Engine;
using namespace NorvixGames::VixGUI;

namespace {

class ProgressBarTest : public TestSupport::RuntimeTest {
protected:
    Image* image = nullptr;
    ImageProgressBar* bar = nullptr;

    void SetUp() override {
        auto* holder = Make("Bar");
        // The image is added before the bar that fills it.
        image = holder->AddComponent<Image>();
        bar = holder->AddComponent<ImageProgressBar>();
    }
};

struct ApproachCase {
    const char* name;
    float target;
    float damping;
    float dt;
    float expected; // drawn after one frame from 0
};

// The drawn value moves by distance times dt times damping, with that factor limited to the range
// 0 to 1. At 60 fps with damping 2 the factor is 1/60 * 2 = 1/30, while 0.3 * 4 = 1.2 counts as 1
// and lands on the target. The target is clamped first: 1.5 becomes 1, and 0.25 * 2 gives 0.5.
TEST_F(ProgressBarTest, OneFrameClosesDtTimesDampingOfTheDistanceClampedToTheTarget) {
    const ApproachCase cases[] = {
        {"default rate at 60 fps", 1.f, 2.f, 1.f / 60.f, 1.f / 30.f},
        {"dt times damping of 1 or more jumps", 1.f, 4.f, 0.3f, 1.f},
        {"a long frame does not overshoot", 0.6f, 5.f, 0.3f, 0.6f},
        {"target above 1 is clamped", 1.5f, 2.f, 0.25f, 0.5f},
        {"target below 0 is clamped", -1.f, 2.f, 0.25f, 0.f},
        {"negative damping counts as 0", 1.f, -3.f, 0.25f, 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one bar, so each has to start again from 0.
        bar->SetValueNow(0.f);
        bar->damping = c.damping;
        bar->SetValue(c.target);
        Step(c.dt);
        EXPECT_NEAR(bar->CurrentValue(), c.expected, 1e-5f);
        EXPECT_NEAR(image->FillAmount(), c.expected, 1e-5f);
        EXPECT_EQ(bar->GetValue(), std::clamp(c.target, 0.f, 1.f));
    }
}

// Time scale 0 gives a scaled dt of 0: the bar stands still, yet each of the three frames still
// notifies. On unscaled time the same bar moves by 0.25 * 2 = 0.5, using the default damping.
TEST_F(ProgressBarTest, APausedGameClockHoldsTheBarButItStillDrawsAndNotifiesUnlessOnRealTime) {
    std::vector<float> updates;
    bar->OnProgressUpdate.Add([&](float p) { updates.push_back(p); });
    bar->SetValue(1.f);
    Time::SetTimeScale(0.f);
    Frames(3);
    EXPECT_EQ(bar->CurrentValue(), 0.f);
    EXPECT_EQ(updates.size(), 3u);

    bar->unscaledTime = true;
    Step(0.25f);
    EXPECT_NEAR(bar->CurrentValue(), 0.5f, 1e-5f);
}

TEST_F(ProgressBarTest, SetValueNowDrawsOnTheNextFrameAndNonFiniteValuesAreIgnored) {
    bar->SetValueNow(0.3f);
    Step();
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.3f);
    // A NaN or an infinity let into the value would spoil every later frame of the approach, so
    // both setters drop it and the earlier 0.3 stays as target and drawn value.
    bar->SetValue(std::numeric_limits<float>::quiet_NaN());
    bar->SetValueNow(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.3f);
    Step();
    EXPECT_FLOAT_EQ(bar->CurrentValue(), 0.3f);
}

TEST_F(ProgressBarTest, TheTextEventPrintsTheDrawnValueWithItsPrefixSuffixAndDecimals) {
    CultureInfo::SetCurrentCulture("en-US");
    auto* text = Make("Text")->AddComponent<UIProgressTextEvent>();
    text->prefix = "Loading ";
    text->suffix = " %";
    text->decimals = 2;
    text->progressBar = bar;
    // The component was already enabled when progressBar was assigned. Turning it off and on lets
    // it subscribe with the bar in place.
    text->SetEnabled(false);
    text->SetEnabled(true);
    std::vector<std::string> lines;
    text->updateText.AddListener([&](const std::string& line) { lines.push_back(line); });

    bar->SetValue(1.f);
    // One frame draws 1/30, about 0.0333, which two decimals print as 0.03. The value is printed
    // as it is, not multiplied by 100, even with a percent suffix.
    Step(1.f / 60.f);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Loading 0.03 %") << "the drawn value, not the target";

    text->SetEnabled(false);
    // The bar is still on its way to 1 and keeps updating, so an unchanged line count shows that
    // the disabled text has stopped listening.
    Step();
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(ProgressBarTest, SliderAndCircleBarsDrawTheValueOnTheirOwnControl) {
    auto* sliderObject = Make("Slider");
    auto* slider = sliderObject->AddComponent<Slider>();
    slider->SetMinValue(10.f);
    slider->SetMaxValue(20.f);
    auto* sliderBar = sliderObject->AddComponent<SliderProgressBar>();
    auto* circleObject = Make("Circle");
    auto* circle = circleObject->AddComponent<CircleShape>();
    auto* circleBar = circleObject->AddComponent<ShapeCircleProgressBar>();
    sliderBar->SetValueNow(0.25f);
    circleBar->SetValueNow(0.75f);
    Step();
    EXPECT_FLOAT_EQ(slider->Value(), 12.5f);
    EXPECT_FLOAT_EQ(circle->FillAmount(), 0.75f);
}

} // namespace
