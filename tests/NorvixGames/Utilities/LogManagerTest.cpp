/*
 * Checks that logging can be switched off about a second after start by a setting read from a
 * resource file. Each case picks its resource directory before Initialize and then steps the
 * runtime by hand, since the delay follows scaled game time. The log switch, time scale and
 * resource directory are shared static state, so the fixture restores them afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "NorvixGames/Utilities/LogManager.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

using namespace Engine;
using NorvixGames::Utilities::LogManager;

namespace {

// Resources of the test's own, with the release switch as each case sets it.
class LogManagerTest : public TestSupport::RuntimeTest {
protected:
    void TearDown() override {
        // A case may end with the log off or the clock stopped, which would carry over into
        // whatever test runs next.
        Log::SetEnabled(true);
        Time::SetTimeScale(1.f);
        Resources::SetDirectory({});
    }
    void UseSettings(bool enableOnBuild) {
        auto directory = dataDir.Root() / "resources";
        std::filesystem::create_directories(directory);
        std::ofstream(directory / "LogSettings.json") << R"({"enableLogsOnBuild": )" << (enableOnBuild ? "true" : "false")
                                                       << "}";
        Resources::SetDirectory(directory);
    }
    void Run(float seconds) {
        // A quarter is exact in binary floating point, so 0.75 gives exactly three steps, with no
        // extra one from rounding.
        for (float t = 0.f; t < seconds; t += 0.25f) Step(0.25f);
    }
};

TEST_F(LogManagerTest, LinesOfTheFirstSecondStillAppearAndTheLogIsOffAfterIt) {
    UseSettings(false);
    LogManager::Initialize();
    Log::Capture capture;
    Run(0.75f);
    Log::Info("early line");
    EXPECT_TRUE(Log::IsEnabled());
    // Brings the total to 1.25 seconds, past the one-second mark that 0.75 had not reached.
    Run(0.5f);
    Log::Info("late line");
    EXPECT_FALSE(Log::IsEnabled());
    EXPECT_TRUE(capture.Contains("early line"));
    EXPECT_FALSE(capture.Contains("late line"));
}

TEST_F(LogManagerTest, AStandingGameClockHoldsTheSwitchBack) {
    UseSettings(false);
    Time::SetTimeScale(0.f);
    LogManager::Initialize();
    // Five real seconds pass without game time moving, so the log stays on; the delay runs out
    // only after the scale is restored.
    Run(5.f);
    EXPECT_TRUE(Log::IsEnabled());
    Time::SetTimeScale(1.f);
    Run(1.25f);
    EXPECT_FALSE(Log::IsEnabled());
}

TEST_F(LogManagerTest, WithoutSettingsTheLogStaysAsItWasAndOneObjectSurvivesSceneLoads) {
    // No settings file is written there, so the manager finds nothing that tells it to switch the
    // log off.
    Resources::SetDirectory(dataDir.Root() / "empty");
    LogManager::Initialize();
    Run(2.f);
    EXPECT_TRUE(Log::IsEnabled());
    EXPECT_EQ(LogManager::Instance()->GetSceneObject()->Name(), "LogManager(Instance)");
    EXPECT_EQ(LogManager::Instance()->GetSceneObject()->GetScene(), SceneManager::DontDestroyOnLoadScene());
}

} // namespace
