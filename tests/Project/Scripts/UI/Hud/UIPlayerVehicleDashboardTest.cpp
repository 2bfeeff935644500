/*
 * Checks the dashboard's needles, gear text and odometer, first through its static helpers and
 * then on a live car. The helper tests feed plain numbers in and compare angles or strings. The
 * live fixture adds a canvas with both needles and both texts to the player scene, then steps the
 * runtime so that the dashboard follows the car's speed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../../Player/PlayerTestScene.h"
#include "Project/Scripts/UI/Hud/UIPlayerVehicleDashboard.h"
#include "TestSupport/CaseName.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/localization/CultureInfo.h"
#include "engine/ui/UI.h"

using namespace Engine;
using namespace Project;

namespace {

using TestSupport::PrintTo;

struct NeedleCase {
    const char* name;
    float value;
    float max;
    float angle;
};

class DashboardNeedleTest : public ::testing::TestWithParam<NeedleCase> {};

TEST_P(DashboardNeedleTest, TheNeedleSweepsFromItsMinimumToItsMaximumAndStaysPinnedBeyond) {
    const auto& c = GetParam();
    // The sweep is linear over 270 degrees: 110 of 220 is half, so -135 + 0.5 * 270 = 0. A value
    // of 300 is held at the full 220 and gives 135.
    EXPECT_NEAR(UIPlayerVehicleDashboard::NeedleAngle(c.value, c.max, -135.f, 135.f), c.angle, 1e-3f);
}

// Values that are not finite rest at the minimum. Infinity therefore points to -135 and not to the
// upper stop, unlike a merely excessive value such as 9500 of 9000.
INSTANTIATE_TEST_SUITE_P(
    Values, DashboardNeedleTest,
    ::testing::Values(NeedleCase{"Standing", 0.f, 220.f, -135.f}, NeedleCase{"HalfSpeed", 110.f, 220.f, 0.f},
                      NeedleCase{"FullSpeed", 220.f, 220.f, 135.f}, NeedleCase{"SpeedBeyondTheDial", 300.f, 220.f, 135.f},
                      NeedleCase{"RevsBeyondTheDial", 9500.f, 9000.f, 135.f},
                      NeedleCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 220.f, -135.f},
                      NeedleCase{"Infinite", std::numeric_limits<float>::infinity(), 9000.f, -135.f}),
    TestSupport::CaseName());

TEST(DashboardTextTest, GearsReadAsReverseNeutralOrTheirNumber) {
    EXPECT_EQ(UIPlayerVehicleDashboard::GearText(-1), "R");
    EXPECT_EQ(UIPlayerVehicleDashboard::GearText(0), "N");
    EXPECT_EQ(UIPlayerVehicleDashboard::GearText(3), "3");
}

class DashboardOdometerTest : public TestSupport::RuntimeTest {};

TEST_F(DashboardOdometerTest, TheOdometerKeepsSixDigitsAndAPointInEveryCulture) {
    // German and Turkish write a decimal comma, so formatting that followed the current culture
    // would fail on the last two.
    for (const char* culture : {"en-US", "de-DE", "tr-TR"}) {
        CultureInfo::SetCurrentCulture(culture);
        EXPECT_EQ(UIPlayerVehicleDashboard::OdometerText(123.4f), "000123.4") << culture;
        EXPECT_EQ(UIPlayerVehicleDashboard::OdometerText(0.f), "000000.0") << culture;
        // Six digits are a minimum width and not a limit. The float nearest to this number is
        // 1234567.75, which one decimal place rounds to .8.
        EXPECT_EQ(UIPlayerVehicleDashboard::OdometerText(1234567.8f), "1234567.8") << culture;
    }
}

// The dashboard of the test scene's car with both needles and both texts.
class DashboardTest : public PlayerTestScene::PlayerSceneTest {
protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        auto* canvas = UI::CreateCanvas("HUD")->GetSceneObject();
        dashboard = canvas->AddComponent<UIPlayerVehicleDashboard>();
        dashboard->speedNeedle = UI::CreateUIObject("Speed", canvas);
        dashboard->revNeedle = UI::CreateUIObject("Revs", canvas);
        dashboard->gearText = UI::CreateUIObject("Gear", canvas)->GetSceneObject()->AddComponent<Text>();
        dashboard->odometerText = UI::CreateUIObject("Km", canvas)->GetSceneObject()->AddComponent<Text>();
    }
    float SpeedAngle() const {
        float z = dashboard->speedNeedle->GetTransform()->LocalEulerAngles().z;
        // Brings the angle into the range above -180 up to 180 that the needle limits use: 225
        // becomes 225 - 360 = -135.
        return z > 180.f ? z - 360.f : z;
    }
    UIPlayerVehicleDashboard* dashboard = nullptr;
};

TEST_F(DashboardTest, OnFootEverythingRestsAtZero) {
    Step(0.05f);
    // No driver has been set, so the needle must lie on its lower stop.
    EXPECT_NEAR(SpeedAngle(), -135.f, 1e-2f);
    EXPECT_EQ(dashboard->gearText->GetText(), "N");
    EXPECT_EQ(dashboard->odometerText->GetText(), "000000.0");
}

TEST_F(DashboardTest, TheSpeedNeedleFollowsTheAbsoluteSpeedSmoothlyAndFreezesWhilePaused) {
    ASSERT_TRUE(vehicle->SetDriver(player));
    runtime->RunFor(2.1f);
    // Reversing gives a negative speed, yet the needle has to rise as it would when driving
    // forward.
    SetSpeedKmh(-110.f);
    Step(0.01f);
    // A fifth of the way in one hundredth of a second.
    EXPECT_NEAR(dashboard->speed, std::abs(vehicle->Speed()) * 0.2f, 1.f);
    // At a fifth per hundredth of a second, 0.05 s is enough to cover the whole way, so the shown
    // speed should now match the car's.
    Step(0.05f);
    const float shown = dashboard->speed;
    EXPECT_GT(shown, 50.f);
    EXPECT_NEAR(shown, std::abs(vehicle->Speed()), 1.f);
    EXPECT_NEAR(SpeedAngle(), UIPlayerVehicleDashboard::NeedleAngle(shown, 220.f, -135.f, 135.f), 0.5f);

    SetSpeedKmh(0.f);
    // The car is stopped before time is. A needle that still moved would drop towards 0 in the
    // next step, so an unchanged value proves the freeze.
    Time::SetTimeScale(0.f);
    Step(0.05f);
    EXPECT_FLOAT_EQ(dashboard->speed, shown);
}

} // namespace
