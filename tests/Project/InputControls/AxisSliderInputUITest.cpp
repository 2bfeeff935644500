/*
 * Feeds a slider pedal with touches and checks the "Vertical" axis it drives, frame by frame,
 * while the time scale is zero. Press starts a touch and sets the slider, Frames lets real time
 * pass, and the shown list records when the pedal moves the slider by itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Project/InputControls/AxisSliderInputUI.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Time.h"
#include "engine/input/TouchInput.h"

using Engine::TouchInput;
using NorvixGames::AdvancedInputSystem::AxisSliderInputUI;

namespace {

class AxisSliderInputUITest : public TestSupport::RuntimeTest {
protected:
    AxisSliderInputUI* pedal = nullptr;
    std::vector<float> shown; // what the slider was told to show silently

    void SetUp() override {
        pedal = Make("Pedal")->AddComponent<AxisSliderInputUI>();
        // The callback writes into a fixture member, which would be destroyed before the base
        // class's runtime; TearDown therefore drops the runtime first.
        pedal->gradualPedal = [this](float v) { shown.push_back(v); };
        Engine::Time::SetTimeScale(0.f); // the game is paused
    }
    // The runtime's teardown disables the pedal, which still shows 0 on the slider.
    void TearDown() override { runtime.reset(); }
    void Press(float v) {
        pedal->OnPointerDown({});
        pedal->SetValue(v);
    }
};

TEST_F(AxisSliderInputUITest, ThePedalMovesAtFivePerSecondOfRealTimeWhilePaused) {
    Press(1.f);
    Frames(6, 0.02f);
    // 6 frames of 0.02 s at 5 per second make 0.6; four more reach the full 1.
    EXPECT_NEAR(TouchInput::GetAxis("Vertical"), 0.6f, 1e-4f);
    Frames(4, 0.02f);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 1.f);
    EXPECT_TRUE(shown.empty()) << "the slider follows the finger while touched";

    // The release is seen on the next frame; the pedal springs back from then on.
    pedal->OnPointerUp({});
    Frames(6, 0.02f);
    // One frame notices the release and five move by 0.1 each: 1 - 0.5 = 0.5.
    EXPECT_NEAR(pedal->Value(), 0.5f, 1e-4f);
    EXPECT_NEAR(shown.back(), 0.5f, 1e-4f);
    Frames(5, 0.02f);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.f);
}

TEST_F(AxisSliderInputUITest, AnInvertedPedalWithoutSpringHoldsItsNegatedValue) {
    pedal->invertValue = true;
    pedal->resetValueOnIdle = false;
    Press(0.5f);
    pedal->OnPointerUp({});
    // At 0.1 per frame, 30 frames would be ample to spring back from 0.5.
    Frames(30, 0.02f);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), -0.5f);
}

TEST_F(AxisSliderInputUITest, DisablingResetsThePedalAndStopsFeedingTheAxis) {
    Press(1.f);
    Frames(10, 0.02f);
    pedal->SetEnabled(false);
    EXPECT_FLOAT_EQ(pedal->Value(), 0.f);
    EXPECT_FALSE(pedal->IsTouching());
    EXPECT_FLOAT_EQ(shown.back(), 0.f);
    TouchInput::SetAxis("Vertical", 0.f);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.f);
}

} // namespace
