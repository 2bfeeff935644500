/*
 * Covers the second ad network's units, whose manager stays uninitialized, so that showing and
 * loading do nothing beyond writing a log line. The first test goes through the global managers,
 * where interstitials are counted as skipped and rewards are not granted. The second calls the
 * units directly, once with logging off and once with it on.
 */
#include <gtest/gtest.h>

#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "NorvixGames/Monetization/GlobalRewardedAdManager.h"
#include "NorvixGames/Monetization/MonetizationData.h"
#include "NorvixGames/Monetization/SecondaryAds/SecondaryAdData.h"
#include "NorvixGames/Monetization/SecondaryAds/SecondaryAdsManager.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"

using namespace NorvixGames::Monetization;
using namespace NorvixGames::Monetization::SecondaryAds;

namespace {

class SecondaryAdsTest : public TestSupport::RuntimeTest {
protected:
    // A lambda called on the spot builds and names the asset within the member's initializer. It
    // relies on the base fixture having created the current runtime already.
    SecondaryInterstitialAdData* interstitial = [] {
        auto* ad = Engine::Runtime::Current().CreateAsset<SecondaryInterstitialAdData>();
        ad->placementName = "Level_End";
        return ad;
    }();
    SecondaryRewardedAdData* rewarded = [] {
        auto* ad = Engine::Runtime::Current().CreateAsset<SecondaryRewardedAdData>();
        ad->placementName = "Double_Credit";
        return ad;
    }();
};

TEST_F(SecondaryAdsTest, BehindTheGlobalManagersInterstitialsOnlyCountSkipsAndRewardsNeverGrant) {
    Make("SecondaryAdsManager")->AddComponent<SecondaryAdsManager>();
    auto* pacer = Make("GlobalInterstitialAdManager")->AddComponent<GlobalInterstitialAdManager>();
    pacer->interstitialAd = interstitial;
    Make("GlobalRewardedAdManager")->AddComponent<GlobalRewardedAdManager>()->rewardedAd = rewarded;
    // Leaves ample time for a manager to come up, which makes the last check, that it is still not
    // initialized, meaningful.
    runtime->RunFor(2.f);

    // No ad is shown to reset the count, so 15 calls give exactly 15 skips.
    for (int i = 0; i < 15; ++i) GlobalInterstitialAdManager::Show();
    EXPECT_EQ(pacer->SkippedAd(), 15);
    EXPECT_FALSE(GlobalInterstitialAdManager::CanShow());
    bool granted = false;
    GlobalRewardedAdManager::Show([&](const std::string&, double) { granted = true; });
    runtime->RunFor(1.f);
    EXPECT_FALSE(granted);
    EXPECT_FALSE(GlobalRewardedAdManager::IsReady());
    EXPECT_FALSE(SecondaryAdsManager::IsInitialized());
}

TEST_F(SecondaryAdsTest, EveryShowAndLoadWritesOneLineNamingPlacementKindAndReasonOnlyWithLogsOn) {
    auto* banner = runtime->CreateAsset<SecondaryBannerAdData>();
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "logs on" : "logs off");
        MonetizationData::Instance()->EnableLogs = enabled;
        // Made anew in each pass, so the lines of one pass are not counted in the next.
        Engine::Log::Capture capture;
        Make("SecondaryAdsManager")->AddComponent<SecondaryAdsManager>();
        Step();
        banner->Show();
        banner->LoadAd();
        banner->Hide();
        interstitial->Show();
        interstitial->LoadAd();
        rewarded->Show(nullptr);
        rewarded->LoadAd();
        // IsReady is called to prove that it stays silent, as Hide does above. It is polled often,
        // and a line per call would flood the log.
        interstitial->IsReady();
        rewarded->IsReady();
        if (!enabled) {
            EXPECT_TRUE(capture.Entries().empty());
            continue;
        }
        // One warning from the manager plus a show and a load line for each of the three kinds: 1
        // + 3 x 2 = 7.
        ASSERT_EQ(capture.Entries().size(), 7u);
        EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1u) << "the manager cannot initialize";
        EXPECT_TRUE(capture.Contains("Banner ad cannot show"));
        EXPECT_TRUE(capture.Contains("Banner ad cannot load"));
        EXPECT_TRUE(capture.Contains("Level_End : Interstitial ad cannot show"));
        EXPECT_TRUE(capture.Contains("Level_End : Interstitial ad cannot load"));
        EXPECT_TRUE(capture.Contains("Double_Credit : Rewarded ad cannot show"));
        EXPECT_TRUE(capture.Contains("Double_Credit : Rewarded ad cannot load: the second ad network's SDK is not initialized"));
    }
}

} // namespace
