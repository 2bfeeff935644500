/*
 * Follows the in-game clock of DayManager from the settings or a stored record, through the sky
 * component, to the readers of the time, and back into the store. MakeMap builds a sky and a
 * manager and runs one frame, in which the manager loads its state. The tests then change the
 * time, the weather or the cycle, trigger a save by an event, a pause, a timer or destruction, and
 * read the record back. Broken settings, broken records and unknown weather names each have a
 * fallback that is checked as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "NorvixGames/Patterns/EventManager.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/QuickDatabase/QuickDBConstants.h"
#include "Project/Scripts/Managers/DayManager.h"
#include "Project/Scripts/Service/SaveGameEvent.h"
#include "Project/Scripts/Service/SaveService.h"
#include "Project/Scripts/UI/UIGameTimePanel.h"
#include "Project/Scripts/Uncategorized/WallClock.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/packages/Sky.h"
#include "engine/ui/Text.h"

using Engine::DateTime;
using NorvixGames::QuickDatabase::QuickDB;
using Project::Managers::DayData;
using Project::Managers::DayManager;

namespace {

using TestSupport::PrintTo;

// The raw pointers belong to the current runtime. After the runtime is replaced they dangle until
// MakeMap sets them again.
class DayManagerTest : public TestSupport::RuntimeTest {
protected:
    Engine::Sky* sky = nullptr;
    DayManager* day = nullptr;

    // A map scene's sky and day manager, past their first frame.
    void MakeMap() {
        sky = Make("Sky")->AddComponent<Engine::Sky>();
        day = Make("Day Manager")->AddComponent<DayManager>();
        Step();
    }
    // The same with the game's settings asset read from `gameSettings`.
    void MakeMapWith(const std::string& gameSettings) {
        const auto folder = dataDir.Root() / "Resources";
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so the file is closed and flushed at the end of this
        // statement, before Resources is pointed at the folder.
        std::ofstream(folder / "GameSettings.json") << gameSettings;
        Engine::Resources::SetDirectory(folder);
        MakeMap();
        // Can be reset here because MakeMap has already run the first frame, in which the settings
        // were used.
        Engine::Resources::SetDirectory({});
    }
    static bool Saved() { return QuickDB::Has(DayManager::SaveKeyName); }
    static DayData Stored() { return QuickDB::Get<DayData>(DayManager::SaveKeyName, DayData{}); }
    // Deletes the whole database folder. A later Saved() that returns true therefore proves a new
    // write and not a leftover record.
    static void Forget() { std::filesystem::remove_all(NorvixGames::QuickDatabase::QuickDBConstants::DATABASE_PATH()); }
};

TEST_F(DayManagerTest, TheFirstRunStartsAtTheDaySettingsStartWithTheCycleOffAndTheSkysWeather) {
    MakeMap();
    EXPECT_EQ(day->Now(), DateTime(2024, 1, 1, 8, 30, 0));
    EXPECT_FALSE(day->DayNightCycle());
    EXPECT_EQ(day->WeatherType(), Engine::SkyWeather::Types().front().Name);
    EXPECT_FALSE(Saved()) << "the first frame only loads";
}

TEST_F(DayManagerTest, TheCycleLengthsComeFromTheDaySettings) {
    MakeMapWith(R"({"DaySettings":{"DayLength":20,"NightLength":10}})");
    // 20 + 10 gives a cycle of 30 minutes, of which the day takes 20 / 30 = 0.6667 and the night
    // 10 / 30 = 0.3333.
    EXPECT_FLOAT_EQ(sky->Time().CycleLengthInMinutes(), 30.f);
    EXPECT_NEAR(sky->Time().DayLengthShare(), 0.6667f, 1e-4f);
    EXPECT_NEAR(sky->Time().NightLengthShare(), 0.3333f, 1e-4f);
}

TEST_F(DayManagerTest, CycleLengthsThatAddUpToNothingKeepTheSkysCycleAndAreLogged) {
    Engine::Log::Capture log;
    // With a sum of 0 the shares would be 0 / 0, which is NaN. The sky has to keep a positive
    // length and finite shares instead.
    MakeMapWith(R"({"DaySettings":{"DayLength":0,"NightLength":0}})");
    EXPECT_GT(sky->Time().CycleLengthInMinutes(), 0.f);
    EXPECT_TRUE(std::isfinite(sky->Time().DayLengthShare()));
    EXPECT_TRUE(std::isfinite(sky->Time().NightLengthShare()));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

TEST_F(DayManagerTest, CycleLengthsWhoseSumPassesTheIntRangeStillMakeTheCycle) {
    Engine::Log::Capture log;
    // 2147483647 is the largest 32-bit int, so adding the night's 1 as ints would overflow. The
    // expected sum 2147483648 is a power of two that float holds exactly, and the day's share of
    // it rounds to 1.
    MakeMapWith(R"({"DaySettings":{"DayLength":2147483647,"NightLength":1}})");
    EXPECT_FLOAT_EQ(sky->Time().CycleLengthInMinutes(), 2147483648.f);
    EXPECT_FLOAT_EQ(sky->Time().DayLengthShare(), 1.f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(DayManagerTest, ASaveAtOneMinuteToMidnightLoadsBackWithTheCycleAndTheWeather) {
    MakeMap();
    day->SetTime(23, 59);
    day->SetDayNightCycle(true);
    day->SetWeatherType("Rain");
    Project::Service::SaveService().SaveGame();
    const DayData stored = Stored();
    EXPECT_EQ(stored.Hour, 23);
    EXPECT_EQ(stored.Minute, 59);
    EXPECT_EQ(stored.WeatherType, "Rain");

    // Destroys the old runtime before the next one is built. Assigning the new one directly would
    // construct it while the old one was still alive. The record outlives both, because it lies in
    // the database folder.
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>();
    MakeMap();
    const DateTime now = day->Now();
    EXPECT_EQ(now.Hour(), 23);
    EXPECT_EQ(now.Minute(), 59);
    // The day is still the 1st: the last minute before midnight must not roll the date over on the
    // way through the store.
    EXPECT_EQ(now.Day(), 1);
    EXPECT_TRUE(day->DayNightCycle());
    EXPECT_EQ(day->WeatherType(), "Rain");
}

TEST_F(DayManagerTest, PausingAndResumingSavesOnceOnThePause) {
    MakeMap();
    runtime->SetApplicationPause(true);
    EXPECT_TRUE(Saved());
    // Removes the record of the pause, so that a save made on resuming or on gaining focus would
    // show up in the next check.
    Forget();
    runtime->SetApplicationPause(false);
    runtime->SetApplicationFocus(true);
    EXPECT_FALSE(Saved());
    runtime->SetApplicationFocus(false);
    EXPECT_TRUE(Saved()) << "losing focus saves";
}

TEST_F(DayManagerTest, TheClockIsSavedEveryFiveSecondsOfScaledTimeOnly) {
    MakeMap();
    // The five-second mark has to fall between 290 and 305 frames. With frames of 1/60 s these are
    // about 4.83 s and 5.08 s.
    Frames(290);
    EXPECT_FALSE(Saved());
    Frames(15);
    EXPECT_TRUE(Saved());
    Forget();
    // At time scale 0 no scaled time passes, so even 900 frames must not bring the next save.
    Engine::Time::SetTimeScale(0.f);
    Frames(900);
    EXPECT_FALSE(Saved());
}

TEST_F(DayManagerTest, DestroyingTheManagerSavesAndStopsListeningToTheSaveEvent) {
    MakeMap();
    day->SetTime(10, 0);
    // The save is looked for after the next Step, by which time the manager has to be gone.
    Engine::Object::Destroy(day->GetSceneObject());
    Step();
    EXPECT_EQ(Stored().Hour, 10);
    Forget();
    // A handler left subscribed would write the record again, which the deleted folder makes
    // visible.
    NorvixGames::Patterns::EventManager<Project::SaveGameEvent>::Raise({});
    EXPECT_FALSE(Saved());
}

// A stored record that cannot be turned into a date, with a name for the test case. The fields of
// DayData are filled in the order hour, minute, day, month, year, weather and cycle.
struct BadRecord {
    const char* name;
    DayData record;
};

class DayManagerBadRecordTest : public DayManagerTest, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(DayManagerBadRecordTest, FallsBackToTheStartOfTheDaySettings) {
    // Has to be stored before MakeMap, because the manager loads during the first frame. The log
    // capture must also be running by then to see the warning.
    QuickDB::Set(DayManager::SaveKeyName, GetParam().record);
    Engine::Log::Capture log;
    MakeMap();
    EXPECT_EQ(day->Now(), DateTime(2024, 1, 1, 8, 30, 0));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "not a date"));
}

// The last four records each break one field and keep the others valid, so each check is exercised
// alone. February 30 passes a plain 1 to 31 range test and fails only against the length of the
// month, which is 29 days in 2024.
INSTANTIATE_TEST_SUITE_P(Records, DayManagerBadRecordTest,
                         ::testing::Values(BadRecord{"AllZeros", {}},
                                           BadRecord{"Month13", {12, 0, 1, 13, 2024, "Clear", false}},
                                           BadRecord{"February30", {12, 0, 30, 2, 2024, "Clear", false}},
                                           BadRecord{"Hour24", {24, 0, 1, 1, 2024, "Clear", false}},
                                           BadRecord{"Minute60", {12, 60, 1, 1, 2024, "Clear", false}}),
                         TestSupport::CaseName());

TEST_F(DayManagerTest, AStoredWeatherThatIsNoLongerATypeReadsAsTheFirstType) {
    MakeMap();
    // Gives the manager a weather of its own first. A load that ignored the record's weather would
    // leave Storm in place and fail the check.
    day->SetWeatherType("Storm");
    QuickDB::Set(DayManager::SaveKeyName, DayData{9, 0, 1, 1, 2024, "Sandstorm", false});
    // Loads into the living manager, so no second map is needed to read the changed record.
    NorvixGames::QuickDatabase::QuickDB::Load<DayData>(*day);
    EXPECT_EQ(day->WeatherType(), Engine::SkyWeather::Types().front().Name);
}

TEST_F(DayManagerTest, AnUnknownWeatherNameKeepsTheWeatherAndLogs) {
    MakeMap();
    day->SetWeatherType("Fog");
    Engine::Log::Capture log;
    day->SetWeatherType("Sandstorm");
    EXPECT_EQ(day->WeatherType(), "Fog");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Sandstorm"));
}

TEST_F(DayManagerTest, SetTimeClampsToTheDayAndKeepsTheDate) {
    MakeMap();
    struct Case {
        int hour, minute, wantHour, wantMinute;
    };
    // Hour and minute are clamped separately and nothing carries over: 24:60 becomes 23:59 and not
    // 01:00 of the next day, and 99:05 becomes 23:05 with its minute kept.
    for (const Case c : {Case{14, 37, 14, 37}, Case{-3, -1, 0, 0}, Case{24, 60, 23, 59}, Case{99, 5, 23, 5}}) {
        day->SetTime(c.hour, c.minute);
        EXPECT_EQ(day->Now(), DateTime(2024, 1, 1, c.wantHour, c.wantMinute, 0)) << c.hour << ":" << c.minute;
    }
}

TEST_F(DayManagerTest, TheWallClockShowsTwoOClockAndTheTimePanelHidesWithoutAManager) {
    MakeMap();
    auto* clock = Make("Clock")->AddComponent<Project::Props::WallClock>();
    clock->hoursNeedle = Make("Hours", clock->GetSceneObject())->GetTransform();
    clock->minutesNeedle = Make("Minutes", clock->GetSceneObject())->GetTransform();
    auto* wrapper = Make("Time");
    auto* panel = Make("Time Panel")->AddComponent<Project::UI::UIGameTimePanel>();
    panel->wrapper = wrapper;
    panel->timeText = Make("Text", wrapper)->AddComponent<Engine::Text>();
    day->SetTime(14, 0);
    Step();
    // The hour needle turns 30 degrees an hour, so 14 hours give 420 degrees, the same direction
    // as 60 degrees or two o'clock.
    const auto expectHour = Engine::Quaternion::Euler(0, 0, 420.f);
    // A quaternion and its negative stand for the same rotation, so the dot product may be near 1
    // or -1. That is why its absolute value is compared.
    EXPECT_NEAR(std::abs(Engine::Quaternion::Dot(clock->hoursNeedle->LocalRotation(), expectHour)), 1.f, 1e-5f);
    // A w of 1 or -1 is no rotation at all: at minute 0 the needle points straight up.
    EXPECT_NEAR(std::abs(clock->minutesNeedle->LocalRotation().w), 1.f, 1e-5f);
    EXPECT_TRUE(wrapper->ActiveSelf());
    EXPECT_FALSE(panel->timeText->GetText().empty());

    Engine::Object::Destroy(day->GetSceneObject());
    // The first step removes the manager, and the second gives the panel a frame in which
    // Instance() is already null.
    Step();
    Step();
    EXPECT_EQ(DayManager::Instance(), nullptr);
    EXPECT_FALSE(wrapper->ActiveSelf());
}

} // namespace
