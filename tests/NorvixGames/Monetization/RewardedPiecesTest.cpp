/*
 * Checks three places where play meets ads: the buy button, the credit multiplier panel and the
 * timed reward button. Fake ad units stand in for a network. The rewarded one stores its
 * callbacks, so a test decides by calling Grant or clearing the list whether the reward was
 * earned, and no frames have to pass in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "NorvixGames/Monetization/RewardedAdData.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/TimedRewardSystem/TimedRewardButtonBase.h"
#include "NorvixGames/TimedRewardSystem/TimedRewardSettings.h"
#include "NorvixGames/Utilities/InternetTime.h"
#include "NorvixGames/VixGUI/BuyButton.h"
#include "NorvixGames/VixGUI/CreditMultiplierAdPanel.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/ui/UI.h"

using namespace Engine;
using namespace NorvixGames;
using Monetization::RewardCallback;

namespace {

// A rewarded unit that keeps the callback of its last show for the test to grant or drop.
class FakeRewarded : public Monetization::RewardedAdData {
public:
    int loads = 0;
    // Holds the callbacks of all shows since the last Grant or clear, so two clicks leave two
    // entries.
    std::vector<RewardCallback> shown;
    void Show(RewardCallback onReward) override { shown.push_back(std::move(onReward)); }
    void LoadAd() override { ++loads; }
    bool IsReady() override { return true; }
    // Pays every stored callback in order, then forgets them, so a later Grant cannot pay an old
    // show again.
    void Grant() {
        for (auto& callback : shown) callback("Credit", 1.0);
        shown.clear();
    }
};

class FakeInterstitial : public Monetization::InterstitialAdData {
public:
    // Not owned. It must point at the fixture's list before Show is called, since Show writes
    // through it unchecked.
    std::vector<std::string>* trace = nullptr;
    void Show() override { trace->push_back("interstitial"); }
    void LoadAd() override {}
    bool IsReady() override { return true; }
};

class RewardedPiecesTest : public TestSupport::RuntimeTest {
protected:
    // Initialised after the base class, so the runtime already exists when the lookup and the
    // asset creation below run.
    CurrencySystem::GameCurrency* credit = CurrencySystem::GameCurrencySettings::FindCurrency("credit");
    FakeRewarded* ad = runtime->CreateAsset<FakeRewarded>();
    std::vector<std::string> trace;
};

// The purchase and the ad write to one list, which makes their order visible. With 100 credits a
// price of 0 goes through and is followed by the ad; a price of 500 leaves the list empty.
TEST_F(RewardedPiecesTest, APlainPriceBuyCallsBackBeforeItAsksForAnInterstitial) {
    auto* interstitial = runtime->CreateAsset<FakeInterstitial>();
    interstitial->trace = &trace;
    Make("Ads")->AddComponent<Monetization::GlobalInterstitialAdManager>()->interstitialAd = interstitial;
    auto* object = Make("Buy");
    auto* button = object->AddComponent<Button>();
    auto* buy = object->AddComponent<VixGUI::BuyButton>();
    credit->SetValueWithoutNotify(100);
    buy->Initialize(*credit, 0, [&] { trace.push_back("bought"); });
    button->Click();
    EXPECT_EQ(trace, (std::vector<std::string>{"bought", "interstitial"}));

    trace.clear();
    buy->Initialize(*credit, 500, [&] { trace.push_back("bought"); });
    button->Click();
    EXPECT_TRUE(trace.empty()) << "short funds ask for no ad";
}

// The panel pays the base amount times the multiplier less one. For 200 at multiplier 3 that is
// 400, taking the balance from 200 to 600. Both clicks get their callback run, but just the first
// pays. Initialize arms it again: 100 gives 200 more, so 800.
TEST_F(RewardedPiecesTest, TheMultiplierPanelPaysTheExtraOncePerInitialize) {
    auto* object = Make("Panel");
    // Kept inactive until the panel's fields are assigned, so it does not wake without its button
    // and ad.
    object->SetActive(false);
    auto* adButton = Make("Watch", object)->AddComponent<Button>();
    auto* panel = object->AddComponent<VixGUI::CreditMultiplierAdPanel>();
    panel->multiplier = 3;
    panel->adButton = adButton;
    panel->rewardedAd = ad;
    object->SetActive(true);
    credit->SetValueWithoutNotify(200);

    panel->Initialize(200, *credit);
    EXPECT_EQ(ad->loads, 1);
    adButton->Click();
    adButton->Click(); // a second show before the first reward
    ad->Grant();
    EXPECT_FLOAT_EQ(credit->Value(), 600.f);
    EXPECT_FALSE(adButton->Interactable());

    panel->Initialize(100, *credit);
    adButton->Click();
    ad->shown.front()("Credit", 1.0);
    EXPECT_FLOAT_EQ(credit->Value(), 800.f);
}

TEST_F(RewardedPiecesTest, ARewardButtonWithAnAdCollectsOnlyWhenTheRewardIsEarnedAndItsOwnerLives) {
    // Stores a fixed time before Initialize, so the 24-hour interval does not depend on the clock
    // of the machine.
    QuickDatabase::QuickDB::Set(Utilities::InternetTime::SAVE_KEY,
                                Utilities::InternetTimeData{DateTime(2024, 6, 1, 12, 0, 0)});
    Utilities::InternetTime::Initialize();
    auto* settings = TimedRewardSystem::TimedRewardSettings::Instance();
    settings->RewardTypes = {TimedRewardSystem::TimedReward{}};
    // Refers into the vector, so RewardTypes must not be resized while this reference is in use.
    auto& reward = settings->RewardTypes[0];
    reward.key = "ad_reward";
    reward.intervalHour = 24;
    reward.Load();

    auto* object = Make("Reward");
    object->SetActive(false);
    auto* button = object->AddComponent<Button>();
    auto* rewardButton = object->AddComponent<TimedRewardSystem::DefaultTimedRewardButton>();
    rewardButton->rewardTypeKey = reward.key;
    rewardButton->rewardedAd = ad;
    object->SetActive(true);
    EXPECT_EQ(ad->loads, 1);

    button->Click();
    EXPECT_EQ(reward.CollectedRewardCount(), 0) << "nothing before the reward";
    // Dropping the callback unrun is what closing early looks like to the button.
    ad->shown.clear(); // the ad was closed early
    EXPECT_EQ(reward.CollectedRewardCount(), 0);

    button->Click();
    ad->Grant();
    EXPECT_EQ(reward.CollectedRewardCount(), 1);

    // Makes another reward available despite the interval, so a count that stays at 1 is due to
    // the destroyed button and not to the wait.
    reward.AddExtraReward(1);
    button->Click();
    // Destroys at once and not at a frame's end, so the owner is gone before Grant runs the
    // callback.
    Object::DestroyImmediate(object);
    ad->Grant();
    EXPECT_EQ(reward.CollectedRewardCount(), 1) << "a destroyed button collects nothing";
}

} // namespace
