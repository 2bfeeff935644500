/*
 * Checks the settings in three states: constructed in code, loaded from the shipped asset, and
 * loaded from a partial JSON file written by the test. The last case redirects the Resources
 * folder before it asks for the instance.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Project/Common/Scripts/Scriptables/GameSettings.h"
#include "TestSupport/RuntimeTest.h"

using Project::Scriptables::GameSettings;

namespace {

class GameSettingsTest : public TestSupport::RuntimeTest {};

TEST_F(GameSettingsTest, AFreshAssetHoldsTheDefaults) {
    GameSettings fresh;
    EXPECT_EQ(fresh.earnCreditPerPlatformComplete, 2000);
    EXPECT_EQ(fresh.earnCreditPerParkingComplete, 1000);
    // The defaults are tested through products: 100 * 3 = 300 here and 2.5 * 12.5 = 31.25 below.
    EXPECT_FLOAT_EQ(fresh.earnCreditPerOvertake * 3, 300.f);
    EXPECT_FLOAT_EQ(fresh.earnCreditPerHighSpeedTime * 12.5f, 31.25f);
    EXPECT_EQ(fresh.AdSettings.InterstitialAdSkipLimit, 10);
    EXPECT_EQ(fresh.AdSettings.interstitialAdInterval, 60);
    EXPECT_EQ(fresh.DaySettings.StartYear, 2024);
    EXPECT_TRUE(fresh.TrafficVehicleColors.empty());
}

TEST_F(GameSettingsTest, TheShippedAssetLoadsByClassNameWithItsHelpTextsAndColours) {
    auto* settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->CommandHelpStrings.VehicleGetOn.TableEntryReference(), "VehicleGetOn");
    EXPECT_FALSE(settings->CommandHelpStrings.VehicleWiper.IsEmpty());
    EXPECT_FALSE(settings->TrafficVehicleColors.empty());
    EXPECT_EQ(GameSettings::Instance(), settings);
}

TEST_F(GameSettingsTest, AMissingMemberKeepsItsDefault) {
    auto folder = dataDir.Root() / "Resources";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(folder / "GameSettings.json") << R"({"earnCreditPerOvertake":50,"DaySettings":{"StartHour":6}})";
    Engine::Resources::SetDirectory(folder);
    auto* settings = GameSettings::Instance();
    // Undone before the ASSERT, which would leave the test early on failure.
    Engine::Resources::SetDirectory({});
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->earnCreditPerOvertake, 50.f);
    EXPECT_EQ(settings->DaySettings.StartHour, 6);
    // Defaults also survive inside a nested object that is only partly given.
    EXPECT_EQ(settings->DaySettings.StartMinute, 30);
    EXPECT_EQ(settings->earnCreditPerPlatformComplete, 2000);
}

} // namespace
