/*
 * Drives a clock that starts from the stored quit time, moves to a server's time once a good reply
 * arrives, and counts real seconds from there. Requests go to loopback servers, so a test steps
 * the runtime until the reply or the error has been handled. The quit time passes through QuickDB
 * under one key, which links a launch to the one before it. Host and timeout live in a shared
 * settings instance and must be set before Initialize. The device clock is pinned, because it
 * decides whether a stored quit time is believed.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/Utilities/InternetTime.h"
#include "NorvixGames/Utilities/InternetTimeSettings.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WriteFaults.h"
#include "engine/services/WallClock.h"

using namespace Engine;
using NorvixGames::QuickDatabase::QuickDB;
using NorvixGames::Utilities::InternetTime;
using NorvixGames::Utilities::InternetTimeData;
using NorvixGames::Utilities::InternetTimeSettings;
using TestSupport::StepUntil;

namespace {

using TestSupport::PrintTo;

constexpr int64_t Nov14_2023_221320 = 1'700'000'000;

class InternetTimeTest : public TestSupport::RuntimeTest {
protected:
    // Stored quit times are compared with this date: those in 2020 and 2024 lie behind it and are
    // accepted, while 2030 lies ahead.
    void SetUp() override { WallClock::Set(DateTime(2025, 1, 1)); }

    static void UseHost(const std::string& origin, float timeout = 2.f) {
        auto* settings = InternetTimeSettings::Instance();
        // A fatal assertion in a helper returns from the helper only, so the calling test would
        // still run on after a failure here.
        ASSERT_NE(settings, nullptr);
        settings->Host = origin;
        settings->TimeoutSeconds = timeout;
    }
    static void StoreQuitTime(DateTime quit) { QuickDB::Set(InternetTime::SAVE_KEY, InternetTimeData{quit}); }
    static DateTime StoredQuitTime() {
        return QuickDB::Get(InternetTime::SAVE_KEY, InternetTimeData{}).QuitTime;
    }
    static void ExpectNear(DateTime actual, DateTime expected) {
        EXPECT_LE(std::abs((actual - expected).TotalSeconds()), 0.01)
            << actual.ToIso8601() << " vs " << expected.ToIso8601();
    }
};

TEST_F(InternetTimeTest, AGoodReplySetsTheServerTimeAndRealSecondsRunOnFromIt) {
    TestSupport::LoopbackHttpServer server([](const httplib::Request& request, httplib::Response& response) {
        EXPECT_EQ(request.path, "/time.php");
        response.set_content(" " + std::to_string(Nov14_2023_221320) + "\n", "text/plain");
    });
    UseHost(server.Origin());
    // The stored year differs from the server's, so the wait for 2023 can end only through the
    // reply. The blank and the newline around the number must not spoil it.
    StoreQuitTime(DateTime(2020, 5, 1));
    InternetTime::Initialize();
    ASSERT_TRUE(StepUntil([] { return InternetTime::Now().Year() == 2023; }));
    ExpectNear(InternetTime::Now(), DateTime(2023, 11, 14, 22, 13, 20));
    runtime->RunFor(2.5f, 0.05f);
    // 22:13:20 plus 2.5 stepped seconds is 22:13:22.5.
    ExpectNear(InternetTime::Now(), DateTime(2023, 11, 14, 22, 13, 22).AddSeconds(0.5));
}

TEST_F(InternetTimeTest, PausingTheGameDoesNotStopTheClock) {
    StoreQuitTime(DateTime(2024, 3, 1));
    InternetTime::Initialize();
    // With the scale at zero game time stands still, so the five seconds expected below can come
    // only from unscaled time.
    Time::SetTimeScale(0.f);
    runtime->RunFor(5.f, 0.1f);
    ExpectNear(InternetTime::Now(), DateTime(2024, 3, 1).AddSeconds(5));
}

// One way for the request to fail. With no origin function the test starts its own server, which
// answers with status, body and delay; otherwise those three go unused.
struct FailingServer {
    const char* name;
    std::function<std::string()> origin; // made inside the test, beside the server it names
    int status;
    const char* body;
    int delayMs;
    const char* expectedLog;
};

class InternetTimeFailureTest : public InternetTimeTest, public ::testing::WithParamInterface<FailingServer> {};

TEST_P(InternetTimeFailureTest, IsLoggedOnceAndTheClockRunsOnFromTheLastQuit) {
    const auto& c = GetParam();
    // Declared outside the branch so that the server outlives the request and not just the block
    // that creates it.
    std::unique_ptr<TestSupport::LoopbackHttpServer> server;
    std::string origin = c.origin ? c.origin() : "";
    if (origin.empty()) {
        server = std::make_unique<TestSupport::LoopbackHttpServer>(
            [&c](const httplib::Request&, httplib::Response& response) {
                // The stalled case sleeps for 1 second against a timeout of 0.3, so the request
                // gives up before the reply is sent.
                if (c.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(c.delayMs));
                response.status = c.status;
                response.set_content(c.body, "text/plain");
            });
        origin = server->Origin();
    }
    UseHost(origin, 0.3f);
    StoreQuitTime(DateTime(2024, 3, 1));
    Log::Capture log;
    InternetTime::Initialize();
    ASSERT_TRUE(StepUntil([&] { return log.Count(LogLevel::Error) > 0; }));
    // Runs on for another second after the first error, so a retry or a repeated message would
    // show up in the count.
    runtime->RunFor(1.f, 0.1f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.expectedLog)) << log.Entries().back().Message;
    // The number of steps StepUntil took is not known, so the expected time is built from the
    // runtime's own elapsed seconds.
    ExpectNear(InternetTime::Now(), DateTime(2024, 3, 1).AddSeconds(Time::RealtimeSinceStartup()));
}

INSTANTIATE_TEST_SUITE_P(
    Servers, InternetTimeFailureTest,
    ::testing::Values(FailingServer{"Letters", {}, 200, "abc", 0, "time update parse error: abc"},
                      FailingServer{"Empty", {}, 200, "", 0, "time update parse error: "},
                      FailingServer{"OutOfRange", {}, 200, "999999999999999", 0,
                                    "time update parse error: 999999999999999"},
                      FailingServer{"Fraction", {}, 200, "1700000000.5", 0, "time update parse error: 1700000000.5"},
                      FailingServer{"ServerError", {}, 500, "oops", 0, "time update request error: "},
                      FailingServer{"Stalled", {}, 200, "1700000000", 1000, "time update request error: "},
                      FailingServer{"Refused", [] { return TestSupport::RawLoopbackServer::RefusingOrigin(); }, 0, "",
                                    0, "time update request error: "}),
    TestSupport::CaseName());

TEST_F(InternetTimeTest, OfflineLaunchesAddTheirRealSecondsToTheSavedQuitTime) {
    // Nothing is stored yet, so the first launch counts from MinValue. It ends at 60 seconds, and
    // the second launch starts there and ends at 120.
    WallClock::Set(DateTime(1999, 1, 1));
    for (int launch = 1; launch <= 2; ++launch) {
        if (launch == 2) {
            // The old runtime must end before the new one is built, since its end saves the quit
            // time that the next launch reads. Assigning directly would construct the new one
            // first.
            runtime.reset();
            runtime = std::make_unique<Runtime>();
            WallClock::Set(DateTime(1999, 1, 1));
        }
        UseHost("");
        InternetTime::Initialize();
        runtime->RunFor(60.f, 0.5f);
        ExpectNear(InternetTime::Now(), DateTime::MinValue().AddSeconds(60.0 * launch));
    }
    runtime->Quit();
    ExpectNear(StoredQuitTime(), DateTime::MinValue().AddSeconds(120));
}

TEST_F(InternetTimeTest, AQuitTimeThatCannotBeSavedIsLoggedAndTheRuntimeStillEnds) {
    StoreQuitTime(DateTime(2024, 3, 1));
    UseHost("");
    InternetTime::Initialize();
    Engine::ScopedWriteFaults faults;
    // Every write now fails as if the disk were full. Ending the runtime must log that without
    // throwing, and the earlier stored value must stay readable.
    Engine::WriteFaults::FailEvery(Engine::WriteStep::Write, ENOSPC);
    Log::Capture log;
    EXPECT_NO_THROW(runtime.reset());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The quit time could not be saved"));
    EXPECT_EQ(StoredQuitTime(), DateTime(2024, 3, 1));
}

TEST_F(InternetTimeTest, AQuitBeforeAnyReplyStoresTheLastQuitTimePlusThisLaunch) {
    StoreQuitTime(DateTime(2024, 3, 1));
    InternetTime::Initialize();
    InternetTime::Initialize(); // registered once on the quit notice all the same
    runtime->RunFor(10.f, 0.5f);
    // Overwrites the stored value so that the time read after the quit can come only from the
    // quit's own save, based on what Initialize had loaded.
    QuickDB::Set(InternetTime::SAVE_KEY, InternetTimeData{});
    runtime->Quit();
    ExpectNear(StoredQuitTime(), DateTime(2024, 3, 1).AddSeconds(10));
}

TEST_F(InternetTimeTest, AStoredQuitTimeAheadOfTheDeviceClockIsIgnored) {
    StoreQuitTime(DateTime(2030, 1, 1));
    InternetTime::Initialize();
    ExpectNear(InternetTime::Now(), DateTime::MinValue());

    // Once the device clock passes 2030 the same stored value is accepted, which shows that
    // ignoring it earlier did not erase it.
    WallClock::Set(DateTime(2031, 1, 1));
    InternetTime::Initialize();
    ExpectNear(InternetTime::Now(), DateTime(2030, 1, 1));
}

TEST_F(InternetTimeTest, AStoredQuitTimeALittleAheadOfTheDeviceClockIsKept) {
    // A lead of 90 seconds is tolerated, unlike the lead of five years in the test above, so small
    // clock corrections do not throw away the saved time.
    StoreQuitTime(DateTime(2025, 1, 1).AddSeconds(90));
    InternetTime::Initialize();
    ExpectNear(InternetTime::Now(), DateTime(2025, 1, 1).AddSeconds(90));
}

// Years 5138, 1970 and 1, and a reply of the wrong sign: none is a time this game can be played at.
TEST_F(InternetTimeTest, AServerTimeOutsideASaneWindowIsRefusedAndTheClockRunsOnFromTheLastQuit) {
    for (const std::string body : {"99999999999", "0", "-62135596800", "+-5", "-5"}) {
        TestSupport::LoopbackHttpServer server([&](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "text/plain");
        });
        UseHost(server.Origin());
        StoreQuitTime(DateTime(2024, 3, 1));
        Log::Capture log;
        InternetTime::Initialize();
        ASSERT_TRUE(StepUntil([&] { return log.Count(LogLevel::Error) > 0; })) << body;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "time update parse error: " + body)) << body;
        // One runtime serves all five passes, so elapsed seconds pile up. A repeated Initialize
        // must still count from the runtime's start and not from the moment of the call.
        ExpectNear(InternetTime::Now(), DateTime(2024, 3, 1).AddSeconds(Time::RealtimeSinceStartup()));
    }
}

TEST_F(InternetTimeTest, AHugeReplyIsCutShortAndOnlyAnExcerptIsLogged) {
    // 4 << 20 is 4,194,304 digits, far more than the 200 characters allowed for the logged message
    // below.
    const std::string huge(4 << 20, '7');
    TestSupport::LoopbackHttpServer server([&](const httplib::Request&, httplib::Response& response) {
        response.set_content(huge, "text/plain");
    });
    UseHost(server.Origin());
    StoreQuitTime(DateTime(2024, 3, 1));
    Log::Capture log;
    InternetTime::Initialize();
    ASSERT_TRUE(StepUntil([&] { return log.Count(LogLevel::Error) > 0; }));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_LT(log.Entries().back().Message.size(), 200u);
    ExpectNear(InternetTime::Now(), DateTime(2024, 3, 1).AddSeconds(Time::RealtimeSinceStartup()));
}

} // namespace
