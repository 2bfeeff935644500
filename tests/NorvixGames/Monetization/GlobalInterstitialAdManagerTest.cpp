/*
 * Checks when the global manager lets an interstitial through, using a fake ad that counts its
 * shows and loads. The timelines move the scaled clock to given moments, make requests there and
 * compare the show count before and after. Further tests cover paused time, the scene event that
 * bypasses the pacing, readiness notices and a missing manager. The last one checks the logging
 * helper on a runtime of its own.
 */
#include <gtest/gtest.h>

#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "NorvixGames/Monetization/InterstitialAdEvent.h"
#include "NorvixGames/Monetization/MonetizationData.h"
#include "NorvixGames/Monetization/MonetizationUtility.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

using TestSupport::PrintTo;

using namespace NorvixGames::Monetization;

// An interstitial unit whose readiness the test sets; counts its shows and loads.
class FakeInterstitial : public InterstitialAdData {
public:
    bool ready = true;
    int shows = 0, loads = 0;
    void Show() override { ++shows; }
    void LoadAd() override { ++loads; }
    bool IsReady() override { return ready; }
};

class GlobalInterstitialAdManagerTest : public TestSupport::RuntimeTest {
protected:
    FakeInterstitial* ad = runtime->CreateAsset<FakeInterstitial>();
    // Members are initialized in order of declaration, so `ad` must stay above this one, which
    // stores it in the manager.
    GlobalInterstitialAdManager* manager = [this] {
        auto* m = Make("GlobalInterstitialAdManager")->AddComponent<GlobalInterstitialAdManager>();
        m->interstitialAd = ad;
        return m;
    }();

    // Steps in quarter seconds (exact in binary) until the scaled clock reads `seconds`.
    void AdvanceTo(float seconds) {
        while (Engine::Time::TimeSinceStart() < seconds) Step(0.25f);
    }
};

// `at` is an absolute time on the scaled clock, not a delay, and `ready` is applied just before
// the request. Times must ascend, since the clock is never turned back, and must be multiples of
// 0.25 to be hit exactly.
struct Request {
    float at;
    bool ready;
    bool shown;
};

struct PacingCase {
    const char* name;
    std::vector<Request> requests;
};

class PacingTimeline : public GlobalInterstitialAdManagerTest, public ::testing::WithParamInterface<PacingCase> {};

// Pacing from the game's settings: skip limit 10, interval 60 s.
TEST_P(PacingTimeline, ShowsOnlyWhenTheIntervalPassedOrTheSkipLimitIsReached) {
    for (auto& r : GetParam().requests) {
        SCOPED_TRACE("request at " + std::to_string(r.at) + " s");
        AdvanceTo(r.at);
        ad->ready = r.ready;
        int before = ad->shows;
        GlobalInterstitialAdManager::Show();
        EXPECT_EQ(ad->shows - before, r.shown ? 1 : 0);
        if (r.shown) {
            EXPECT_EQ(manager->SkippedAd(), 0);
            // The interval counts from the show itself: one at 5 s sets the next time to 65, so a
            // request at 30 is held and one at 66 passes.
            EXPECT_FLOAT_EQ(manager->NextShowTime(), r.at + 60.f);
        }
    }
}

std::vector<Request> SkipLimitTimeline() {
    std::vector<Request> requests{{5, true, true}};
    for (int t = 10; t < 20; ++t) requests.push_back({float(t), true, false});
    requests.push_back({20, true, true}); // ten skips since the show at 5 s
    requests.push_back({21, true, false}); // the interval restarted from 20 s
    // Exactly 20 + 60, so a request at the very end of the interval already counts as outside it.
    requests.push_back({80, true, true});
    return requests;
}

// In the third case nothing has been shown yet, so no interval holds the request at 2 s. In the
// last, the ten unready requests from 2 to 11 s reach the skip limit, and the ad shows at 12 s,
// long before 61.
INSTANTIATE_TEST_SUITE_P(
    Monetization, PacingTimeline,
    ::testing::Values(PacingCase{"FirstReadyRequestShowsThenTheIntervalHolds", {{5, true, true}, {30, true, false}, {66, true, true}}},
                      PacingCase{"TenSkipsShowInsideTheInterval", SkipLimitTimeline()},
                      PacingCase{"ANotReadyAdCountsAsASkipAndTheNextReadyOneShows", {{1, false, false}, {2, true, true}}},
                      PacingCase{"RequestsWhileNotReadyReachTheLimitToo",
                                 {{1, true, true}, {2, false, false}, {3, false, false}, {4, false, false}, {5, false, false},
                                  {6, false, false}, {7, false, false}, {8, false, false}, {9, false, false},
                                  {10, false, false}, {11, false, false}, {12, true, true}}}),
    TestSupport::CaseName());

TEST_F(GlobalInterstitialAdManagerTest, PausedTimeDoesNotCountTowardsTheInterval) {
    AdvanceTo(5);
    GlobalInterstitialAdManager::Show();
    ASSERT_EQ(ad->shows, 1);
    Engine::Time::SetTimeScale(0);
    // With the scale at 0 the scaled clock stays at 5 s through these 120 seconds, so the next
    // request is still a skip.
    runtime->RunFor(120.f, 0.25f);
    GlobalInterstitialAdManager::Show();
    EXPECT_EQ(ad->shows, 1);
    EXPECT_EQ(manager->SkippedAd(), 1);
    // Must come before AdvanceTo, whose loop waits for the scaled clock and would never end at
    // scale 0.
    Engine::Time::SetTimeScale(1);
    AdvanceTo(65);
    GlobalInterstitialAdManager::Show();
    EXPECT_EQ(ad->shows, 2);
}

TEST_F(GlobalInterstitialAdManagerTest, ASceneInterstitialEventShowsWithoutPacing) {
    auto* event = Make("InterstitialAdEvent")->AddComponent<InterstitialAdEvent>();
    event->interstitialAd = ad;
    AdvanceTo(5);
    GlobalInterstitialAdManager::Show();
    AdvanceTo(6);
    // One second after a paced show the manager would refuse, but the event calls on its ad
    // directly.
    event->Show();
    EXPECT_EQ(ad->shows, 2);
}

TEST_F(GlobalInterstitialAdManagerTest, ReadinessEventsReportTheFirstStateAndEachChange) {
    ad->ready = false;
    auto* object = Make("InterstitialAdEvent");
    // Awake is held back until the ad is assigned. Once resumed, the component asks for a load at
    // once, so `loads` is 1 before any step.
    runtime->SuspendAwakeForTest();
    auto* event = object->AddComponent<InterstitialAdEvent>();
    event->interstitialAd = ad;
    runtime->ResumeAwakeForTest();
    std::vector<std::string> notices;
    event->onReady.AddListener([&] { notices.push_back("ready"); });
    event->onNotReady.AddListener([&] { notices.push_back("not ready"); });
    EXPECT_EQ(ad->loads, 1);
    Step();
    ad->ready = true;
    Step();
    // A second step with no change must not add another "ready".
    Step();
    ad->ready = false;
    Step();
    EXPECT_EQ(notices, (std::vector<std::string>{"not ready", "ready", "not ready"}));
}

TEST_F(GlobalInterstitialAdManagerTest, WithoutAnInstanceRequestsAreIgnored) {
    // The destruction takes effect with the Step, after which the static calls find no manager and
    // do nothing.
    Engine::Object::Destroy(manager->GetSceneObject());
    Step();
    GlobalInterstitialAdManager::Show();
    EXPECT_FALSE(GlobalInterstitialAdManager::CanShow());
    EXPECT_EQ(ad->shows, 0);
}

TEST(MonetizationUtilityTest, WritesPrefixedLinesOnlyWhenLogsAreEnabled) {
    // Declared before the runtime so that it is destroyed after it.
    TestSupport::TempDataDir dir;
    Engine::Runtime runtime;
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        MonetizationData::Instance()->EnableLogs = enabled;
        // A new capture in each pass starts empty, so the count of 3 covers these three calls
        // alone, in the order they were made.
        Engine::Log::Capture capture;
        MonetizationUtility::Log("info");
        MonetizationUtility::LogWarning("warning");
        MonetizationUtility::LogError("error");
        if (!enabled) {
            EXPECT_TRUE(capture.Entries().empty());
            continue;
        }
        ASSERT_EQ(capture.Entries().size(), 3u);
        EXPECT_EQ(capture.Entries()[0].Message, "monetization: info");
        EXPECT_EQ(capture.Entries()[1].Level, Engine::LogLevel::Warning);
        EXPECT_EQ(capture.Entries()[2].Level, Engine::LogLevel::Error);
    }
}

} // namespace
