/*
 * Covers timed rewards, their daily buttons, the weighted pick and the card and wheel games built
 * on them. The reward fixture starts the network clock at a fixed moment and hands each test a
 * pointer to the single reward in the shared settings. Tests that need a certain state write
 * SaveData under the reward's key and then call Load, in that order. Time moves only as frames are
 * run, so a test can stop in the middle of a deal or a spin.
 */
#include <gtest/gtest.h>

#include <limits>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/TimedRewardSystem/FortuneCardManager.h"
#include "NorvixGames/TimedRewardSystem/FortuneWheel.h"
#include "NorvixGames/TimedRewardSystem/TimedRewardButtonBase.h"
#include "NorvixGames/TimedRewardSystem/TimedRewardSettings.h"
#include "NorvixGames/TimedRewardSystem/WeightedPick.h"
#include "NorvixGames/Utilities/InternetTime.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"

using namespace Engine;
using namespace NorvixGames::TimedRewardSystem;
using NorvixGames::QuickDatabase::QuickDB;
using NorvixGames::Utilities::InternetTime;
using NorvixGames::Utilities::InternetTimeData;

namespace {

using TestSupport::PrintTo;

const DateTime Start(2024, 6, 1, 12, 0, 0);

// The network clock set to `Start` through its saved quit time; it then runs on the manual clock.
class TimedRewardTest : public TestSupport::RuntimeTest {
protected:
    TimedReward* reward = nullptr;

    void SetUp() override {
        // The save must be written first, since Initialize takes its starting time from it.
        QuickDB::Set(InternetTime::SAVE_KEY, InternetTimeData{Start});
        InternetTime::Initialize();
        auto* settings = TimedRewardSettings::Instance();
        ASSERT_NE(settings, nullptr);
        // The list is replaced as a whole, so exactly one reward exists. The pointer taken next
        // refers into this vector and would dangle if the list grew or were assigned again.
        settings->RewardTypes = {TimedReward{}};
        reward = &settings->RewardTypes[0];
        reward->key = "test_reward";
        reward->intervalHour = 24;
    }
};

TEST_F(TimedRewardTest, IntervalsAddUpInMinutes) {
    TimedReward day;
    day.intervalDay = 1;
    EXPECT_EQ(day.GetTotalIntervalMinute(), reward->GetTotalIntervalMinute());
    EXPECT_EQ(day.GetTotalIntervalMinute(), 1440);
}

TEST_F(TimedRewardTest, ANeverCollectedRewardIsReadyAndCollectingRestartsTheTimerFromNow) {
    reward->Load();
    EXPECT_TRUE(reward->IsReady());
    // Three seconds pass so that now differs from Start; otherwise a timer restarted from the
    // wrong moment would still match.
    runtime->RunFor(3.f, 0.5f);
    EXPECT_TRUE(reward->TryCollectReward());
    EXPECT_EQ(reward->CollectedRewardCount(), 1);
    EXPECT_EQ(reward->NextRewardTime(), InternetTime::Now() + TimeSpan::FromHours(24));
    // The timer has 24 hours to run and nothing is banked, so a second attempt fails and leaves
    // the count alone.
    EXPECT_FALSE(reward->TryCollectReward());
    EXPECT_EQ(reward->CollectedRewardCount(), 1);

    TimedReward reloaded = *reward;
    reloaded.Load();
    EXPECT_EQ(reloaded.CollectedRewardCount(), 1);
    EXPECT_EQ(reloaded.NextRewardTime(), reward->NextRewardTime());
}

struct CollectCase {
    const char* name;
    bool timerUp;
    int banked;
    int countBefore;
    int banksAfter; // RemainingRewards after one collection
    bool timerRestarted;
};

class TimedRewardCollectTest : public TimedRewardTest, public ::testing::WithParamInterface<CollectCase> {};

// The number on offer is the banked rewards plus one if the timer is up. With the timer up and one
// banked it is 2; collecting spends the timer, so 1 stays banked, the next time moves on and no
// notice is raised. With the timer running and two banked, the bank drops to 1, the time stays and
// one notice is raised.
TEST_P(TimedRewardCollectTest, UsesAReadyTimerBeforeABankedReward) {
    const auto& c = GetParam();
    const DateTime next = c.timerUp ? Start - TimeSpan::FromMinutes(1) : Start + TimeSpan::FromHours(2);
    QuickDB::Set(reward->key, TimedReward::SaveData{0, c.banked, next});
    reward->Load();
    int remainingNotices = 0;
    reward->OnRemainingChanged.Add([&] { ++remainingNotices; });
    EXPECT_EQ(reward->RemainingRewards(), c.countBefore);
    EXPECT_TRUE(reward->TryCollectReward());
    EXPECT_EQ(reward->RemainingRewards(), c.banksAfter);
    EXPECT_EQ(reward->NextRewardTime() != next, c.timerRestarted);
    EXPECT_EQ(remainingNotices, c.timerRestarted ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimedRewardCollectTest,
                         ::testing::Values(CollectCase{"TwoBankedTimerRunning", false, 2, 2, 1, false},
                                           CollectCase{"TimerUpAndOneBanked", true, 1, 2, 1, true},
                                           CollectCase{"TimerUpOnly", true, 0, 1, 0, true}),
                         TestSupport::CaseName());

TEST_F(TimedRewardTest, AddingExtraRewardsAnnouncesReadinessOnlyWhenItChanges) {
    QuickDB::Set(reward->key, TimedReward::SaveData{0, 0, Start + TimeSpan::FromHours(1)});
    reward->Load();
    int ready = 0;
    reward->OnReady.Add([&] { ++ready; });
    // The first extra reward turns a waiting reward into a ready one and raises the event. The
    // second finds it ready already, so only the count grows.
    reward->AddExtraReward(1);
    reward->AddExtraReward(1);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(reward->RemainingRewards(), 2);
}

struct CountdownCase {
    const char* name;
    int64_t seconds;
    const char* text;
};

class CountdownTest : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownTest, FormatsHoursOnlyFromOneHourOn) {
    EXPECT_EQ(TimedRewardButtonBase::FormatCountdown(TimeSpan::FromTicks(GetParam().seconds * TimeSpan::TicksPerSecond)),
              GetParam().text);
}

// Hours do not roll over into days: 25 * 3600 + 189 seconds is 25 hours, 3 minutes and 9 seconds.
// At 3599 seconds the hours part is dropped altogether.
INSTANTIATE_TEST_SUITE_P(Cases, CountdownTest,
                         ::testing::Values(CountdownCase{"OverAnHour", 3605, "01:00:05"},
                                           CountdownCase{"JustUnderAnHour", 3599, "59:59"},
                                           CountdownCase{"OverADay", 25 * 3600 + 189, "25:03:09"},
                                           CountdownCase{"Zero", 0, "00:00"}, CountdownCase{"Negative", -7, "-00:-07"}),
                         TestSupport::CaseName());

TEST_F(TimedRewardTest, ThePollAnnouncesReadinessOnceWhenTheTimerRunsOutAndNotWhilePaused) {
    QuickDB::Set(reward->key, TimedReward::SaveData{0, 0, Start + TimeSpan::FromSeconds(5)});
    reward->Load();
    int ready = 0;
    reward->OnReady.Add([&] { ++ready; });
    Log::Capture log;
    runtime->StartRoutine(reward->WaitForReadyAndBroadcast());
    // A step of zero length lets the routine log while the full five seconds are still left.
    Step(0.f);
    EXPECT_TRUE(log.Contains("test_reward:5"));
    // At time scale zero the poll waits, yet the network clock runs on, so the five seconds run
    // out unannounced. After the scale is restored, 1.5 seconds are enough for the next poll to
    // notice, though far too short for the timer itself.
    Time::SetTimeScale(0.f);
    runtime->RunFor(10.f, 0.5f);
    EXPECT_EQ(ready, 0);
    Time::SetTimeScale(1.f);
    runtime->RunFor(1.5f, 0.5f);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(log.Contains("test_reward: time up : is ready"));
}

TEST_F(TimedRewardTest, ARowOfDailyButtonsShowsClaimedCurrentAndFutureDays) {
    // Three rewards collected and the timer up make day 3 the current one, as days count from 0.
    QuickDB::Set(reward->key, TimedReward::SaveData{3, 0, Start - TimeSpan::FromMinutes(1)});
    reward->Load();
    std::vector<DailyRewardClaimButton*> days;
    std::vector<int> claims(7, 0);
    // Awake is held back because AddComponent would otherwise run it before the key, day number
    // and panels are set.
    runtime->SuspendAwakeForTest();
    for (int d = 0; d < 7; ++d) {
        auto* object = Make("Day" + std::to_string(d));
        object->AddComponent<Button>();
        auto* day = object->AddComponent<DailyRewardClaimButton>();
        day->rewardTypeKey = reward->key;
        day->dayNumber = d;
        day->defaultStatePanel = Make("Default", object);
        day->rewardDayStatePanel = Make("Waiting", object);
        day->readyStatePanel = Make("Ready", object);
        day->claimStatePanel = Make("Claimed", object);
        day->onClaim.AddListener([&claims, d] { ++claims[static_cast<size_t>(d)]; });
        days.push_back(day);
    }
    runtime->ResumeAwakeForTest();
    // Joins the names of all active panels, so a button showing two states at once fails the
    // comparison too.
    auto shown = [](DailyRewardClaimButton* day) {
        std::string s;
        for (auto* panel : {day->defaultStatePanel.Get(), day->rewardDayStatePanel.Get(), day->readyStatePanel.Get(),
                            day->claimStatePanel.Get()})
            if (panel->ActiveSelf()) s += panel->Name();
        return s;
    };
    for (int d = 0; d < 7; ++d) EXPECT_EQ(shown(days[d]), d < 3 ? "Claimed" : d == 3 ? "Ready" : "Default") << d;
    // Day 5 still lies ahead, so its click must collect nothing and call no listener.
    days[5]->GetComponent<Button>()->Click();
    EXPECT_EQ(reward->CollectedRewardCount(), 3);
    days[3]->GetComponent<Button>()->Click();
    EXPECT_EQ(claims, (std::vector<int>{0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(shown(days[3]), "Claimed");
    // Day 4 has become the current day, but the timer has just restarted, so it waits instead of
    // being ready.
    EXPECT_EQ(shown(days[4]), "Waiting");
}

// A deck of three face-down cards over two reward cards, of which only "Win" has weight.
class FortuneCardTest : public TimedRewardTest {
protected:
    FortuneCardManager* deck = nullptr;
    std::vector<FortuneCard*> cards;
    int wins = 0;
    int completes = 0;

    void SetUp() override {
        TimedRewardTest::SetUp();
        auto* object = Make("Deck");
        // The deck stays inactive until its whole tree is in place, so that its components wake up
        // with the cards and rewards already there.
        object->SetActive(false);
        for (int i = 0; i < 3; ++i) cards.push_back(Make("Card" + std::to_string(i), object)->AddComponent<FortuneCard>());
        // Only serves as the target a persistent listener needs; the callback ignores it and
        // counts in the fixture.
        auto* counter = Make("Counter")->AddComponent<Button>();
        for (const char* name : {"Win", "Blank"}) {
            // This local hides the fixture's timed reward of the same name inside the loop.
            auto* reward = Make(name, object)->AddComponent<RewardCard>();
            reward->Chance = std::string(name) == "Win" ? 1 : 0;
            // Persistent, so the shown copy of the card carries it.
            reward->onReward.AddPersistentListener<Button>(counter, std::function<void(Button*)>([this](Button*) { ++wins; }));
        }
        deck = object->AddComponent<FortuneCardManager>();
        deck->OnOpenComplete.Add([this] { ++completes; });
        object->SetActive(true);
    }
};

TEST_F(FortuneCardTest, ADealTurnsEveryCardIntoARewardPickedByWeight) {
    deck->OpenCards();
    Step();
    // A call during a deal is ignored; a second deal would show in the totals of 1 completion and
    // 3 wins.
    deck->OpenCards();
    EXPECT_TRUE(deck->IsOpening());
    runtime->RunFor(8.f, 0.1f);
    EXPECT_FALSE(deck->IsOpening());
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(wins, 3);
    for (auto* card : cards) {
        EXPECT_TRUE(card->IsOpened());
        ASSERT_NE(card->CloneRewardCard(), nullptr);
        EXPECT_EQ(card->CloneRewardCard()->GetSceneObject()->Name(), "Win");
    }
}

TEST_F(FortuneCardTest, ACardDestroyedWhileDealtIsSkippedAndDisablingTheDeckEndsTheDeal) {
    deck->OpenCards();
    // The first card dealt is the last one, from 1.6 s to 2 s; the next from 2 s to 2.4 s.
    runtime->RunFor(1.8f, 0.1f);
    // At 1.8 s the last card is halfway through its turn, so it is destroyed before it can pay.
    Object::Destroy(cards[2]->GetSceneObject());
    // Now at 2.6 s, the middle card has finished at 2.4 s and the first is still turning, which
    // makes one win.
    runtime->RunFor(0.8f, 0.1f);
    EXPECT_TRUE(deck->IsOpening());
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(cards[1]->IsOpened());
    EXPECT_FALSE(cards[0]->IsOpened());
    // Disabling the deck ends the deal at once and still reports completion, though one card was
    // never opened.
    deck->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(deck->IsOpening());
    EXPECT_EQ(completes, 1);
}

// The least an item needs: the pick works on pointers to any type with an integer Chance.
struct Weighted {
    int Chance;
};

TEST(WeightedPickTest, WinsInProportionToWeightAndNeverPicksAZeroWeight) {
    // A fixed seed makes the counts repeatable. The weights add up to 4, so c expects 2/4 of 4000
    // wins and a expects 1/4. The tolerance of 150 is over four standard deviations, which are
    // about 32 and 27 here.
    Random::InitState(7);
    Weighted a{1}, b{1}, c{2}, zero{0};
    std::vector<Weighted*> items{&a, &zero, &b, &c};
    std::vector<int> wins(4, 0);
    for (int i = 0; i < 4000; ++i) ++wins[static_cast<size_t>(WeightedPick::Pick(items))];
    EXPECT_EQ(wins[1], 0);
    EXPECT_NEAR(wins[3], 2000, 150);
    EXPECT_NEAR(wins[0], 1000, 150);
    std::vector<Weighted*> single{&zero, &c};
    // The result is a position in the list given, so skipping the zero weight at 0 yields 1.
    EXPECT_EQ(WeightedPick::Pick(single), 1);
}

TEST(WeightedPickTest, ANegativeWeightCountsAsNoneAndTakesNothingFromTheOthers) {
    Random::InitState(11);
    // Counted as zero, the negative weight leaves a total of 4 and each other item half of the
    // 3000 wins. Added in as -1, it would make the total 3 and skew the split.
    Weighted a{2}, negative{-1}, b{2};
    std::vector<Weighted*> items{&a, &negative, &b};
    std::vector<int> wins(3, 0);
    for (int i = 0; i < 3000; ++i) ++wins[static_cast<size_t>(WeightedPick::Pick(items))];
    EXPECT_EQ(wins[1], 0);
    EXPECT_NEAR(wins[0], 1500, 150);
    EXPECT_NEAR(wins[2], 1500, 150);
}

TEST(WeightedPickTest, WeightsWhoseTotalPassesTheIntRangeStillShareTheWins) {
    Random::InitState(5);
    // Three such weights sum to 6442450941, which an int cannot hold, so the total needs a wider
    // type.
    constexpr int big = std::numeric_limits<int>::max();
    Weighted a{big}, b{big}, c{big};
    std::vector<Weighted*> items{&a, &b, &c};
    std::vector<int> wins(3, 0);
    for (int i = 0; i < 3000; ++i) ++wins[static_cast<size_t>(WeightedPick::Pick(items))];
    for (int w : wins) EXPECT_NEAR(w, 1000, 150);
}

TEST(WeightedPickTest, NoEntriesOrNoWeightIsALoggedNoOp) {
    Weighted zero{0}, negative{-3};
    Log::Capture log;
    // -1 stands for no pick, so callers must test for it before using the result as an index.
    EXPECT_EQ(WeightedPick::Pick(std::vector<Weighted*>{}), -1);
    EXPECT_EQ(WeightedPick::Pick(std::vector<Weighted*>{&zero, &negative}), -1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

// Four items get 90 degrees each, with item 2 centred on 180, so its sector runs from 135 to 225.
// The last argument moves the stop from one edge to the other. Item 0 is centred on 0, and its
// lower edge comes back as -45, not wrapped to 315.
TEST(FortuneWheelAngleTest, AnItemStopsInsideItsOwnSector) {
    for (float u : {0.f, 0.5f, 1.f}) {
        const float angle = FortuneWheel::ItemAngle(2, 4, u);
        EXPECT_GE(angle, 135.f);
        EXPECT_LE(angle, 225.f);
    }
    EXPECT_FLOAT_EQ(FortuneWheel::ItemAngle(0, 4, 0.f), -45.f);
}

class FortuneWheelTest : public TimedRewardTest {};

TEST_F(FortuneWheelTest, ASpinGrantsOneItemIgnoresRepeatsAndStillPaysWhenCutShort) {
    auto* wheel = Make("Wheel")->AddComponent<FortuneWheel>();
    wheel->spinner = UI::CreateUIObject("Spinner", wheel->GetSceneObject());
    std::vector<int> paid(4, 0);
    for (int i = 0; i < 4; ++i) {
        auto* item = Make("Item" + std::to_string(i), wheel->spinner->GetSceneObject())->AddComponent<FortuneWheelItem>();
        // Only item 2 can win, so both the payout and the final angle are known in advance.
        item->Chance = i == 2 ? 1 : 0;
        item->onReward.AddListener([&paid, i] { ++paid[static_cast<size_t>(i)]; });
        wheel->rewardItems.emplace_back(item);
    }
    int starts = 0;
    wheel->OnSpinStart.Add([&] { ++starts; });
    wheel->Spin();
    Step();
    wheel->Spin();
    EXPECT_TRUE(wheel->IsSpinning());
    EXPECT_EQ(starts, 1);
    runtime->RunFor(10.5f, 0.1f);
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(paid, (std::vector<int>{0, 0, 1, 0}));
    // Adding 360 before the remainder brings a negative angle into 0 to 360. The bounds are item
    // 2's sector, widened by 0.1 for float rounding.
    float z = std::fmod(wheel->spinner->LocalEulerAngles().z + 360.f, 360.f);
    EXPECT_GE(z, 134.9f);
    EXPECT_LE(z, 225.1f);

    wheel->Spin();
    runtime->RunFor(2.f, 0.1f);
    // Two seconds in, the wheel is still turning; disabling it must end the spin and pay the item
    // there and then.
    wheel->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(paid[2], 2);
}

} // namespace
