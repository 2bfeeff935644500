/*
 * Drives rewarded, interstitial and banner units, and the consent sequence, against ad and consent
 * services whose outcomes a test scripts first and whose counters it reads afterwards. A typical
 * ad test brings the SDK up, makes a unit asset, steps frames so the load can finish, shows the ad
 * and runs until it has closed. Loads, shows and notices take effect over frames, so the number of
 * steps between two checks is part of what is tested. The consent tests add the manager
 * themselves, because the moment the SDK starts is their subject.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NorvixGames/Monetization/GlobalRewardedAdManager.h"
#include "NorvixGames/Monetization/InterstitialAdEvent.h"
#include "NorvixGames/Monetization/MonetizationData.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdsManager.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryBannerAdData.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryBannerAdManager.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryGDPRConsentFormButton.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryInterstitialAdData.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryInterstitialAdManager.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryRewardedAdData.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryRewardedAdManager.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/services/AdsService.h"
#include "engine/services/ConsentService.h"
#include "engine/ui/Button.h"

namespace {

using TestSupport::PrintTo;

using namespace NorvixGames::Monetization;
using namespace NorvixGames::Monetization::PrimaryAds;

class PrimaryAdsTest : public TestSupport::RuntimeTest {
protected:
    Engine::AdsService& Ads() { return Engine::AdsService::Get(); }
    Engine::ConsentService& Consent() { return Engine::ConsentService::Get(); }

    // Hands the component back so that a test can still set fields on it, such as testDeviceIds,
    // before the manager's first frame.
    PrimaryAdsManager* AddManager() { return Make("PrimaryAdsManager")->AddComponent<PrimaryAdsManager>(); }
    // Outside the consent area the SDK comes up a few frames after the manager starts.
    void StartSdk() {
        // ASSERT_TRUE needs a function returning void, so this helper gives nothing back. A
        // failure marks the test as failed but returns from this helper alone.
        AddManager();
        ASSERT_TRUE(runtime->RunUntil([] { return PrimaryAdsManager::IsInitialized(); }, 1.f));
    }

    // T needs just these two fields, so one helper serves the interstitial, rewarded and banner
    // assets. Every call makes a new asset, and with it a separate unit in the managers.
    template <class T>
    T* Unit(const std::string& androidUnitID, bool testMode = false) {
        auto* asset = runtime->CreateAsset<T>();
        asset->androidUnitID = androidUnitID;
        asset->testMode = testMode;
        return asset;
    }

    // Expects a show to have been requested already. The first step matters when that show is
    // still waiting for its load: no ad is open yet, and the wait below would end at once.
    void RunUntilClosed() {
        Step();
        ASSERT_TRUE(runtime->RunUntil([&] { return !Ads().IsFullScreenAdOpen(); }, 10.f));
        // The closed notice, then the reload it asks for.
        Step();
        Step();
    }
};

// The watched flag and the amount script the service, and granted is the expected outcome of the
// two together.
struct RewardCase {
    const char* name;
    bool watched;
    double amount;
    bool granted;
};

class RewardedGrant : public PrimaryAdsTest, public ::testing::WithParamInterface<RewardCase> {};

// A reward reaches the callback when the ad was watched to the end and the amount is finite and
// not negative. The amount check inside the callback could not pass for NaN, which is unequal to
// itself, but that row expects no call at all. The load count of 2 is the load started by IsReady
// plus the reload after closing, and it holds for the refused rewards too.
TEST_P(RewardedGrant, TheCallbackRunsOnlyForAnEarnedValidReward) {
    StartSdk();
    auto* asset = Unit<PrimaryRewardedAdData>("rewarded");
    Ads().SetGrantRewards(GetParam().watched);
    Ads().SetReward({"coins", GetParam().amount});
    EXPECT_FALSE(asset->IsReady()); // creates the unit and starts its first load
    Step();
    ASSERT_TRUE(asset->IsReady());
    int grants = 0;
    asset->Show([&](const std::string& type, double amount) {
        ++grants;
        EXPECT_EQ(type, "coins");
        EXPECT_EQ(amount, GetParam().amount);
    });
    RunUntilClosed();
    EXPECT_EQ(grants, GetParam().granted ? 1 : 0);
    // Closed ads reload themselves.
    EXPECT_EQ(Ads().LoadRequestCount("rewarded"), 2);
    // The last two frames of RunUntilClosed have already carried the closed notice and the reload,
    // so no further step is needed here.
    EXPECT_TRUE(asset->IsReady());
}

// Zero marks the boundary: 0 still runs the callback, while -5 does not. NaN needs a row of its
// own because every ordered comparison with it is false, so a plain "less than zero" test would
// let it through.
INSTANTIATE_TEST_SUITE_P(Monetization, RewardedGrant,
                         ::testing::Values(RewardCase{"Earned", true, 50, true}, RewardCase{"ClosedEarly", false, 50, false},
                                           RewardCase{"ZeroAmount", true, 0, true},
                                           RewardCase{"NegativeAmount", true, -5, false},
                                           RewardCase{"NotANumber", true, std::nan(""), false},
                                           RewardCase{"Infinite", true, std::numeric_limits<double>::infinity(), false}),
                         TestSupport::CaseName());

// The second Show neither starts another load nor queues another ad. It replaces the waiting
// callback, so the single ad shown pays "second" and "first" is dropped.
TEST_F(PrimaryAdsTest, ARewardedShowWhileLoadingStartsOneLoadAndShowsWithTheLatestCallback) {
    StartSdk();
    auto* asset = Unit<PrimaryRewardedAdData>("rewarded");
    std::vector<std::string> granted;
    asset->Show([&](const std::string&, double) { granted.push_back("first"); });
    asset->Show([&](const std::string&, double) { granted.push_back("second"); });
    EXPECT_EQ(Ads().LoadRequestCount("rewarded"), 1);
    EXPECT_TRUE(PrimaryRewardedAdManager::Find(*asset)->ShowOnLoad());
    RunUntilClosed();
    EXPECT_EQ(Ads().ShowCount(), 1);
    EXPECT_EQ(granted, std::vector<std::string>{"second"});
}

// The callback is tied to the screen, so deactivating the screen cancels the waiting show. The
// load itself goes on: the ad ends up ready but unshown, and remains available for a later Show.
TEST_F(PrimaryAdsTest, APendingRewardedShowExpiresWhenItsOwnerGoesAway) {
    StartSdk();
    auto* asset = Unit<PrimaryRewardedAdData>("rewarded");
    auto* screen = Make("Screen")->AddComponent<Engine::Behaviour>();
    bool granted = false;
    asset->Show(RewardCallback(screen, [&](const std::string&, double) { granted = true; }));
    screen->GetSceneObject()->SetActive(false);
    runtime->RunFor(3.f);
    EXPECT_EQ(Ads().ShowCount(), 0);
    EXPECT_TRUE(asset->IsReady());
    EXPECT_FALSE(granted);
}

// Here the owner goes away after the show was requested on a loaded ad. The ad still plays, hence
// the show count of 1, but its callback is not run on behalf of the destroyed owner.
TEST_F(PrimaryAdsTest, ARewardForADestroyedOwnerIsSkipped) {
    StartSdk();
    auto* asset = Unit<PrimaryRewardedAdData>("rewarded");
    // Loading first lets Show open the ad directly instead of waiting for a load, which is the
    // case of the test before this one.
    asset->LoadAd();
    Step();
    auto* owner = Make("Owner")->AddComponent<Engine::Behaviour>();
    bool granted = false;
    asset->Show(RewardCallback(owner, [&](const std::string&, double) { granted = true; }));
    Engine::Object::Destroy(owner->GetSceneObject());
    RunUntilClosed();
    EXPECT_EQ(Ads().ShowCount(), 1);
    EXPECT_FALSE(granted);
}

// Once the ad is open, a second Show must not replace the callback, unlike a second Show during
// the load. The global manager refuses it, so the first callback keeps its reward.
TEST_F(PrimaryAdsTest, ASecondShowWhileTheAdIsOpenIsRefusedAndTheFirstStillGrants) {
    StartSdk();
    Make("GlobalRewardedAdManager")->AddComponent<GlobalRewardedAdManager>()->rewardedAd =
        Unit<PrimaryRewardedAdData>("rewarded");
    EXPECT_FALSE(GlobalRewardedAdManager::IsReady()); // the first test starts the load
    Step();
    ASSERT_TRUE(GlobalRewardedAdManager::IsReady());
    int first = 0, second = 0;
    GlobalRewardedAdManager::Show([&](const std::string&, double) { ++first; });
    // Gives the first ad a frame to open, so that the next Show meets an open ad and not a pending
    // one.
    Step();
    GlobalRewardedAdManager::Show([&](const std::string&, double) { ++second; });
    RunUntilClosed();
    EXPECT_EQ(Ads().ShowCount(), 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

// The load count tells the story: 1 is the failed load, 2 the load asked for by Show, 3 the reload
// after the failed show and 4 the reload after the closed one. The failed show does not raise the
// show count, which ends at 1.
TEST_F(PrimaryAdsTest, InterstitialReloadsAfterAClosedOrFailedShowButNotAfterAFailedLoad) {
    StartSdk();
    auto* asset = Unit<PrimaryInterstitialAdData>("interstitial");
    Ads().FailNextLoad();
    asset->LoadAd();
    // Runs far longer than the single frame a load takes elsewhere in this test, so an automatic
    // retry would show up in the count.
    runtime->RunFor(1.f);
    EXPECT_FALSE(asset->IsReady());
    EXPECT_EQ(Ads().LoadRequestCount("interstitial"), 1);

    asset->Show(); // not ready: asks for a load and shows nothing
    Step();
    EXPECT_EQ(Ads().ShowCount(), 0);
    EXPECT_EQ(Ads().LoadRequestCount("interstitial"), 2);
    ASSERT_TRUE(asset->IsReady());

    Ads().FailNextShow();
    asset->Show();
    // One frame for the failure notice and one for the reload, the same pair that ends
    // RunUntilClosed.
    Step();
    Step();
    EXPECT_EQ(Ads().LoadRequestCount("interstitial"), 3);
    ASSERT_TRUE(asset->IsReady());

    asset->Show();
    RunUntilClosed();
    EXPECT_EQ(Ads().ShowCount(), 1);
    EXPECT_EQ(Ads().LoadRequestCount("interstitial"), 4);
    EXPECT_TRUE(asset->IsReady());
}

// Size and position are set before LoadAd, since the banner made by that load is the one checked
// below. Show during the load just sets a flag, and the banner becomes visible one frame later
// without a second request.
TEST_F(PrimaryAdsTest, ABannerShownDuringItsLoadAppearsWhenTheLoadCompletes) {
    StartSdk();
    auto* asset = Unit<PrimaryBannerAdData>("banner");
    asset->size = PrimaryBannerSize::MediumRectangle;
    asset->position = PrimaryBannerPosition::Top;
    asset->LoadAd();
    asset->Show();
    auto* live = PrimaryBannerAdManager::Find(*asset);
    EXPECT_TRUE(live->ShowOnLoad());
    EXPECT_TRUE(Ads().VisibleBanners().empty());
    Step();
    ASSERT_EQ(Ads().VisibleBanners().size(), 1u);
    EXPECT_EQ(Ads().VisibleBanners()[0]->Size(), Engine::AdSize::MediumRectangle());
    EXPECT_EQ(Ads().VisibleBanners()[0]->Position(), Engine::AdPosition::Top);
    EXPECT_EQ(Ads().LoadRequestCount("banner"), 1);

    asset->Hide();
    EXPECT_TRUE(Ads().VisibleBanners().empty());
    // A later load after a hide does not bring the banner back by itself.
    asset->LoadAd();
    Step();
    EXPECT_TRUE(Ads().VisibleBanners().empty());
}

// In test mode the unit given on the asset is ignored in favour of the one for its format;
// otherwise "i", "r" and "b" pass through unchanged. Each check makes a fresh asset, because a
// unit belongs to its asset and an earlier one could be returned again.
TEST_F(PrimaryAdsTest, TestModeTakesTheNetworksTestUnitOfTheFormat) {
    StartSdk();
    struct Case {
        bool testMode;
        std::string interstitial, rewarded, banner;
    };
    for (auto& c : {Case{false, "i", "r", "b"},
                    Case{true, "sim-test/android/interstitial", "sim-test/android/rewarded", "sim-test/android/banner"}}) {
        SCOPED_TRACE(c.testMode ? "test mode" : "configured");
        EXPECT_EQ(PrimaryInterstitialAdManager::GetUnit(*Unit<PrimaryInterstitialAdData>("i", c.testMode)).UnitID(),
                  c.interstitial);
        EXPECT_EQ(PrimaryRewardedAdManager::GetUnit(*Unit<PrimaryRewardedAdData>("r", c.testMode)).UnitID(), c.rewarded);
        EXPECT_EQ(PrimaryBannerAdManager::GetUnit(*Unit<PrimaryBannerAdData>("b", c.testMode)).UnitID(), c.banner);
    }
}

// The test calls no load itself: the components ask for it. Two of them with the same asset still
// give one unit and one request, so the managers key their units by asset and not by component.
TEST_F(PrimaryAdsTest, ComponentsReferencingOneAssetShareOneAd) {
    StartSdk();
    auto* asset = Unit<PrimaryInterstitialAdData>("interstitial");
    for (const char* name : {"A", "B"}) Make(name)->AddComponent<InterstitialAdEvent>()->interstitialAd = asset;
    Step();
    EXPECT_EQ(PrimaryInterstitialAdManager::Count(), 1u);
    EXPECT_EQ(Ads().LoadRequestCount("interstitial"), 1);
}

// A Show before the SDK is up is refused with a log line and forgotten, unlike a Show during a
// load, which waits. The units themselves are remembered, so both load once the SDK starts, yet
// the show count stays 0.
TEST_F(PrimaryAdsTest, BeforeTheSdkIsUpNothingIsRequestedAndPendingUnitsLoadOnceItIs) {
    MonetizationData::Instance()->EnableLogs = true;
    // Has to exist before the Show calls, because it is what the two log checks below read.
    Engine::Log::Capture capture;
    auto* interstitial = Unit<PrimaryInterstitialAdData>("interstitial");
    auto* rewarded = Unit<PrimaryRewardedAdData>("rewarded");
    bool granted = false;
    rewarded->Show([&](const std::string&, double) { granted = true; });
    interstitial->Show();
    EXPECT_FALSE(interstitial->IsReady());
    EXPECT_FALSE(rewarded->IsReady());
    Step();
    EXPECT_EQ(Ads().TotalLoadRequests(), 0);
    EXPECT_TRUE(capture.Contains("monetization: Rewarded ad cannot show because the ads SDK is not initialized."));
    EXPECT_TRUE(capture.Contains("monetization: Interstitial ad cannot show because the ads SDK is not initialized."));

    StartSdk();
    Step();
    EXPECT_TRUE(interstitial->IsReady());
    EXPECT_TRUE(rewarded->IsReady());
    EXPECT_EQ(Ads().ShowCount(), 0); // nothing was queued
    EXPECT_FALSE(granted);
}

TEST_F(PrimaryAdsTest, AnEmptyUnitIdentifierLoadsNothing) {
    StartSdk();
    auto* asset = Unit<PrimaryRewardedAdData>("");
    asset->Show([](const std::string&, double) {});
    runtime->RunFor(1.f);
    EXPECT_EQ(Ads().TotalLoadRequests(), 0);
    EXPECT_FALSE(asset->IsReady());
}

// ---- consent ----

enum class Area { Outside, Inside };

// The form count and the initialized flag describe the run under test, not the earlier one. The
// consents flag matters just when a form is shown.
struct ConsentCase {
    const char* name;
    Area area;
    bool consentsInEarlierRun;
    bool consents;
    bool failUpdate;
    int formsShown;
    bool initialized;
};

class ConsentSequence : public PrimaryAdsTest, public ::testing::WithParamInterface<ConsentCase> {};

// An earlier run is imitated by replacing the runtime: consent stored by the first one survives,
// while the service counters start again from zero. That is why exactly 1 initialize request is
// expected after one frame for a returning player.
TEST_P(ConsentSequence, DecidesWhenTheSdkInitializes) {
    auto& c = GetParam();
    Consent().SetDeviceInConsentArea(c.area == Area::Inside);
    if (c.consentsInEarlierRun) {
        AddManager();
        runtime->RunFor(0.5f);
        ASSERT_TRUE(PrimaryAdsManager::IsInitialized());
        // The old runtime must be gone before the new one is built. Assigning directly would
        // construct the second while the first still existed.
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>();
        Consent().SetDeviceInConsentArea(true);
    }
    Consent().SetFormAnswer(c.consents);
    if (c.failUpdate) Consent().FailNextUpdate();
    AddManager();
    Step(); // the manager's first frame
    // Only consent stored by an earlier run lets the SDK start before the update completes.
    EXPECT_EQ(Ads().InitializeRequestCount(), c.consentsInEarlierRun ? 1 : 0);
    runtime->RunFor(0.5f);
    EXPECT_EQ(Consent().FormsShown(), c.formsShown);
    EXPECT_EQ(PrimaryAdsManager::IsInitialized(), c.initialized);
    // Compares requests as well as the result, so a player who declines must not even cause an
    // initialize request.
    EXPECT_EQ(Ads().InitializeRequestCount() > 0, c.initialized);
    // A failed update leaves the requirement unknown, which reads as not required even for a
    // device inside the area.
    EXPECT_EQ(PrimaryAdsManager::IsGdprRequired(), c.area == Area::Inside && !c.failUpdate);
}

// Declining and a failed update both end without the SDK, but by different paths: the first shows
// one form and gets a no, the second shows none, so its consenting answer is never used.
INSTANTIATE_TEST_SUITE_P(
    Monetization, ConsentSequence,
    ::testing::Values(ConsentCase{"FirstRunOutsideTheConsentArea", Area::Outside, false, true, false, 0, true},
                      ConsentCase{"FirstRunInsideConsenting", Area::Inside, false, true, false, 1, true},
                      ConsentCase{"FirstRunInsideDeclining", Area::Inside, false, false, false, 1, false},
                      ConsentCase{"ReturningWithConsent", Area::Inside, true, true, false, 0, true},
                      ConsentCase{"UpdateFailsOnAFirstRun", Area::Inside, false, true, true, 0, false}),
    TestSupport::CaseName());

// The device is not placed in the consent area. The form appears because its hashed id matches an
// entry in testDeviceIds, which makes the request carry the EEA debug geography.
TEST_F(PrimaryAdsTest, TheTestDevicesGetTheConsentAreaAsDebugGeography) {
    Consent().SetDeviceHashedId("device-1");
    AddManager()->testDeviceIds = {"device-1"};
    runtime->RunFor(0.5f);
    EXPECT_EQ(Consent().LastRequest().DebugSettings.Geography, Engine::DebugGeography::EEA);
    EXPECT_EQ(Consent().FormsShown(), 1);
    EXPECT_TRUE(Ads().RaiseAdEventsOnMainThread());
}

// The button sits inside the wrapper it hides, so it is inactive itself while the requirement is
// unknown. It must still hear the consent update then, or the wrapper could not come back.
TEST_F(PrimaryAdsTest, ThePrivacyOptionsButtonFollowsTheRequirementAfterEachConsentUpdate) {
    Consent().SetDeviceInConsentArea(true);
    auto* wrapper = Make("Wrapper");
    auto* object = Make("PrivacyButton", wrapper);
    // Holds Awake back until the Button exists and buttonWrapper is assigned; otherwise the
    // component would wake with its wrapper unset.
    runtime->SuspendAwakeForTest();
    auto* button = object->AddComponent<Engine::Button>();
    object->AddComponent<PrimaryGDPRConsentFormButton>()->buttonWrapper = wrapper;
    runtime->ResumeAwakeForTest();
    EXPECT_FALSE(wrapper->ActiveSelf()); // not known yet

    AddManager();
    runtime->RunFor(0.5f);
    EXPECT_TRUE(wrapper->ActiveSelf());
    ASSERT_TRUE(button->Click());
    Step();
    EXPECT_EQ(Consent().PrivacyFormsShown(), 1);

    // The same device, now outside the area, on the next consent update.
    Consent().SetDeviceInConsentArea(false);
    // This update bypasses the manager, so the callback raises the event by hand to tell the
    // button about it.
    Consent().Update({}, [](std::optional<Engine::FormError>) { PrimaryAdsManager::OnConsentUpdated().Raise(); });
    Step();
    EXPECT_FALSE(wrapper->ActiveSelf());
}

} // namespace
