/*
 * Checks that a saved reward time thousands of years ahead is pulled back to one interval once the
 * network clock has synced, with a loopback server answering as the time host.
 */
#include <gtest/gtest.h>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/TimedRewardSystem/TimedReward.h"
#include "NorvixGames/Utilities/InternetTime.h"
#include "NorvixGames/Utilities/InternetTimeSettings.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/services/WallClock.h"

using Engine::DateTime;
using Engine::TimeSpan;
using NorvixGames::QuickDatabase::QuickDB;
using NorvixGames::TimedRewardSystem::TimedReward;
using NorvixGames::Utilities::InternetTime;

namespace {

class TimedRewardClockTest : public TestSupport::RuntimeTest {};

TEST_F(TimedRewardClockTest, ASavedTimeFarAheadIsCappedAtOneIntervalOnceTheClockIsSynced) {
    // Wall clock and server reply give the same moment, so the bounds below can be fixed dates.
    Engine::WallClock::Set(DateTime(2025, 1, 1));
    TestSupport::LoopbackHttpServer server([](const httplib::Request&, httplib::Response& response) {
        response.set_content("1735689600", "text/plain"); // 2025-01-01 00:00:00
    });
    auto* clock = NorvixGames::Utilities::InternetTimeSettings::Instance();
    ASSERT_NE(clock, nullptr);
    clock->Host = server.Origin();
    clock->TimeoutSeconds = 2.f;
    TimedReward reward;
    reward.key = "test_reward";
    reward.intervalHour = 24;
    QuickDB::Set(reward.key, TimedReward::SaveData{3, 0, DateTime(5138, 1, 1)});
    InternetTime::Initialize();
    // Load runs before the test waits for the sync, so the cap has to reach a reward that is
    // already loaded.
    reward.Load();
    ASSERT_TRUE(TestSupport::StepUntil([] { return InternetTime::IsSynced(); }));
    EXPECT_LE(reward.GetRemainTime(), TimeSpan::FromHours(24));
    // The lower bound leaves six minutes for time that passes while stepping.
    EXPECT_GT(reward.GetRemainTime(), TimeSpan::FromHours(23.9));
    EXPECT_FALSE(reward.IsReady());
    reward.Save();
    // The synced time plus 24 hours is 2025-01-02, so the save must now hold the capped time.
    EXPECT_LE(QuickDB::Get(reward.key, TimedReward::SaveData{}).time, DateTime(2025, 1, 2));
}

} // namespace
