/*
 * Boots the runtime with its built-in content and checks that the ad managers come up by
 * themselves. Each test waits up to two seconds for an interstitial to be ready before it goes on.
 * The first test looks at the start and its log lines, the second at two requests made five
 * seconds apart.
 */
#include <gtest/gtest.h>

#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "NorvixGames/Monetization/GlobalRewardedAdManager.h"
#include "NorvixGames/Monetization/MonetizationData.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdsManager.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/services/AdsService.h"

namespace {

using namespace NorvixGames::Monetization;

class AdsBootTest : public TestSupport::RuntimeTest {};

TEST_F(AdsBootTest, ABootOfTheBuiltInContentStartsTheAdsAndLogsItOnlyWhenEnabled) {
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "logs on" : "logs off");
        // Ends the old runtime before the new one is built. Assigning alone would construct the
        // second while the first still existed.
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>();
        Engine::Log::Capture capture;
        // Set after the runtime exists but before Boot, so that it already governs the lines
        // logged while booting.
        MonetizationData::Instance()->EnableLogs = enabled;
        runtime->Boot();
        ASSERT_TRUE(runtime->RunUntil([] { return GlobalInterstitialAdManager::CanShow(); }, 2.f));
        EXPECT_TRUE(PrimaryAds::PrimaryAdsManager::IsInitialized());
        EXPECT_TRUE(GlobalRewardedAdManager::HasInstance());
        size_t lines = 0;
        // rfind with position 0 can match only at the start of the message, so each line with the
        // prefix adds 1 and others add 0.
        for (auto& entry : capture.Entries()) lines += entry.Message.rfind("monetization: ", 0) == 0;
        if (!enabled) {
            EXPECT_EQ(lines, 0u);
            continue;
        }
        EXPECT_TRUE(capture.Contains("monetization: Ads SDK is initialized."));
        EXPECT_TRUE(capture.Contains("monetization: Interstitial ad loaded"));
    }
}

TEST_F(AdsBootTest, AnInterstitialAskedForAtASceneChangeShowsOnceAndThePacerHoldsTheNext) {
    runtime->Boot();
    ASSERT_TRUE(runtime->RunUntil([] { return GlobalInterstitialAdManager::CanShow(); }, 2.f));
    GlobalInterstitialAdManager::Show();
    runtime->RunFor(5.f);
    // Comes too soon after the first, so it is counted as a skip and the service still reports one
    // show.
    GlobalInterstitialAdManager::Show();
    EXPECT_EQ(Engine::AdsService::Get().ShowCount(), 1);
    EXPECT_EQ(GlobalInterstitialAdManager::Instance()->SkippedAd(), 1);
}

} // namespace
