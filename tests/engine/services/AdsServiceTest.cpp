/*
 * Runs the ads service through initialization, loading, showing and destroying ads, with frames
 * advanced by hand. Calls queue their outcome and the callbacks arrive during a later Step or
 * RunFor, so the tests check state both before and after the frame. The service is shared by the
 * ads and banners of a test, and its settings for show duration, rewards and forced failures must
 * be made before the call they should affect.
 */
#include <gtest/gtest.h>

#include "TestSupport/RuntimeTest.h"
#include "engine/services/AdsBannerView.h"
#include "engine/services/AdsInterstitialAd.h"
#include "engine/services/AdsRewardedAd.h"
#include "engine/services/AdsService.h"

namespace {

using namespace Engine;

class AdsServiceTest : public TestSupport::RuntimeTest {
protected:
    AdsService& ads = AdsService::Get();

    // The Step is needed because the service does not count as initialized until a later frame;
    // loads started before that fail.
    void InitializeSdk() {
        ads.Initialize(nullptr);
        Step();
    }

    // The callback writes to a local variable by reference, which works because Step delivers it
    // before this method returns. The error is ignored, so callers that need an ad must check for
    // null.
    std::shared_ptr<AdsRewardedAd> LoadRewarded(const std::string& unit = "unit") {
        std::shared_ptr<AdsRewardedAd> loaded;
        AdsRewardedAd::Load(unit, {}, [&](std::shared_ptr<AdsRewardedAd> ad, OptionalAdError) { loaded = ad; });
        Step();
        return loaded;
    }
};

TEST_F(AdsServiceTest, InitializationCompletesOnALaterFrameNotInsideTheCall) {
    bool done = false;
    ads.Initialize([&] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_FALSE(ads.IsInitialized());
    Step();
    EXPECT_TRUE(done);
    EXPECT_TRUE(ads.IsInitialized());
}

TEST_F(AdsServiceTest, LoadFailsForAnEmptyUnitBeforeInitializationAndWhenToldTo) {
    struct Case {
        const char* unit;
        bool initialize;
        bool failNext;
    };
    // In order: the SDK is initialized from the second case on.
    for (Case c : {Case{"unit", false, false}, Case{"", true, false}, Case{"unit", true, true}}) {
        SCOPED_TRACE(std::string("unit '") + c.unit + "' initialized " + std::to_string(c.initialize));
        if (c.initialize && !ads.IsInitialized()) InitializeSdk();
        if (c.failNext) ads.FailNextLoad("no fill");
        bool called = false;
        std::shared_ptr<AdsInterstitialAd> loaded;
        OptionalAdError error;
        AdsInterstitialAd::Load(c.unit, {}, [&](std::shared_ptr<AdsInterstitialAd> ad, OptionalAdError e) {
            called = true;
            loaded = ad;
            error = e;
        });
        // Even a failure that could be known at once, such as the empty unit, is reported through
        // the callback in a later frame.
        EXPECT_FALSE(called);
        Step();
        EXPECT_TRUE(called);
        EXPECT_FALSE(loaded);
        EXPECT_TRUE(error.has_value());
    }
    // The failure was for one load only.
    bool filled = false;
    AdsInterstitialAd::Load("unit", {}, [&](std::shared_ptr<AdsInterstitialAd> ad, OptionalAdError) { filled = ad != nullptr; });
    Step();
    EXPECT_TRUE(filled);
}

TEST_F(AdsServiceTest, RewardedAdEarnsOnlyWhenWatchedToTheEndAndThenCloses) {
    InitializeSdk();
    ads.SetShowDuration(1.f);
    // An ad can be shown once, so each pass loads its own.
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        ads.SetGrantRewards(watched);
        auto ad = LoadRewarded();
        ASSERT_TRUE(ad && ad->CanShowAd());
        std::vector<std::string> events;
        ad->OnAdFullScreenContentOpened.Add([&] { events.push_back("opened"); });
        ad->OnAdFullScreenContentClosed.Add([&] { events.push_back("closed"); });
        ad->Show([&](AdReward reward) { events.push_back("earned " + reward.Type); });
        EXPECT_TRUE(events.empty());
        // Show uses the ad up at once, a frame before the opened event arrives.
        EXPECT_FALSE(ad->CanShowAd());
        Step();
        EXPECT_EQ(events, std::vector<std::string>{"opened"});
        // Runs past the 1 second show duration, so the ad ends by itself. The reward, when
        // granted, comes before the closed event.
        runtime->RunFor(1.2f);
        if (watched) EXPECT_EQ(events, (std::vector<std::string>{"opened", "earned Reward", "closed"}));
        else EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
        EXPECT_FALSE(ads.IsFullScreenAdOpen());
    }
}

TEST_F(AdsServiceTest, ASecondShowWhileAnAdIsOpenFailsToOpen) {
    InitializeSdk();
    auto first = LoadRewarded("a");
    auto second = LoadRewarded("b");
    // The first ad claims the screen within this call, before any frame has run, so the second
    // request below is refused.
    first->Show(nullptr);
    std::string failure;
    second->OnAdFullScreenContentFailed.Add([&](AdError e) { failure = e.Message; });
    second->Show(nullptr);
    Step();
    EXPECT_EQ(failure, "Another ad is already showing.");
    EXPECT_EQ(ads.ShowCount(), 1);
    // A refused show does not use the ad up; it can be shown again later.
    EXPECT_TRUE(second->CanShowAd());
}

TEST_F(AdsServiceTest, TheOpenAdCanBeClickedAndClosedEarlyWithoutItsReward) {
    InitializeSdk();
    // Long enough that the ad cannot end by itself during the few steps below.
    ads.SetShowDuration(5.f);
    auto ad = LoadRewarded();
    int clicks = 0, closes = 0;
    bool earned = false;
    ad->OnAdClicked.Add([&] { ++clicks; });
    ad->OnAdFullScreenContentClosed.Add([&] { ++closes; });
    ad->Show([&](AdReward) { earned = true; });
    Step();
    ads.ClickOpenAd();
    EXPECT_EQ(clicks, 0) << "never inside the call";
    Step();
    EXPECT_EQ(clicks, 1);
    ads.CloseOpenAd();
    // Closing changes the service's state at once, while the closed event waits for the next
    // frame.
    EXPECT_FALSE(ads.IsFullScreenAdOpen());
    Step();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(earned);
}

TEST_F(AdsServiceTest, DestroyedAdRaisesNothingMore) {
    InitializeSdk();
    auto ad = LoadRewarded();
    int events = 0;
    ad->OnAdFullScreenContentOpened.Add([&] { ++events; });
    ad->Show(nullptr);
    // Destroyed between the request and the frame that would have opened it, so even the opened
    // event must be dropped.
    ad->Destroy();
    runtime->RunFor(3.f);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(ads.IsFullScreenAdOpen());
}

TEST_F(AdsServiceTest, BannerStaysHiddenUntilShownAndRecordsOneImpression) {
    InitializeSdk();
    auto view = AdsBannerView::Create("banner", AdSize::Leaderboard(), AdPosition::Top);
    int loaded = 0, impressions = 0;
    view->OnBannerAdLoaded.Add([&] { ++loaded; });
    view->OnAdImpressionRecorded.Add([&] { ++impressions; });
    view->LoadAd({});
    Step();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(ads.VisibleBanners().empty());
    // Toggling visibility within one frame must not count as a second impression.
    view->Show();
    view->Hide();
    view->Show();
    Step();
    EXPECT_EQ(impressions, 1);
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(ads.VisibleBanners().size(), 1u);
    EXPECT_EQ(ads.VisibleBanners()[0]->Size(), AdSize::Leaderboard());
    view->Destroy();
    EXPECT_TRUE(ads.VisibleBanners().empty());
}

} // namespace
