/*
 * Checks what follows from mission progress: rewards paid into saved currencies, progress events,
 * state boxes and the list of reward rows. The tests with steps build a root over leaf
 * submissions, activate its holder and then complete or fail leaves by hand. The root is completed
 * through its leaves, and that stores the mission's flag and pays the rewards. Objects are wired
 * while inactive, because enabling them is what makes them start or read their state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/MissionSystem/Mission.h"
#include "NorvixGames/MissionSystem/MissionBehaviour.h"
#include "NorvixGames/MissionSystem/MissionBehaviourStateBox.h"
#include "NorvixGames/MissionSystem/MissionProgressEvent.h"
#include "NorvixGames/MissionSystem/MissionRewardList.h"
#include "NorvixGames/MissionSystem/MissionRewards.h"
#include "NorvixGames/MissionSystem/MissionStateBox.h"
#include "NorvixGames/MissionSystem/SubmissionBehaviour.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/ui/UI.h"

using namespace Engine;
using namespace NorvixGames::MissionSystem;
using NorvixGames::CurrencySystem::GameCurrency;
using NorvixGames::CurrencySystem::GameCurrencyRef;
using NorvixGames::QuickDatabase::QuickDB;
using NorvixGames::VixGUI::LabeledImage;

namespace {

// The member initializers use `runtime`, which the base class has already set up when they run.
class MissionRewardsTest : public TestSupport::RuntimeTest {
protected:
    Mission* mission = runtime->CreateAsset<Mission>();
    SceneObject* scene = Make("Scene");
    SceneObject* holder = nullptr;
    std::vector<SubmissionBehaviour*> leaves;

    void TearDown() override { runtime.reset(); }

    // A root step of `count` leaves, built inactive so the caller can add components first.
    MissionBehaviour* Root(int count) {
        // The leaves sit under `scene`, not under the root, which knows them through `submissions`
        // alone. They collect in `leaves`, so a second call would hand the earlier ones to the new
        // root as well.
        for (int i = 0; i < count; ++i)
            leaves.push_back(Make("Step" + std::to_string(i + 1), scene)->AddComponent<SubmissionBehaviour>());
        holder = Make("Root");
        holder->SetActive(false);
        auto* root = holder->AddComponent<MissionBehaviour>();
        root->missionData = mission;
        for (auto* leaf : leaves) root->submissions.emplace_back(leaf);
        return root;
    }

    // Reads the stored record, not the live currency, so a test can tell a saved amount from one
    // held in memory.
    static float Saved() {
        return QuickDB::Get<NorvixGames::CurrencySystem::GameCurrencySaveData>("credit", {}).Value;
    }

    // The reference wrapper is local, but the currency it finds lives on after it. The result is
    // dereferenced unchecked, so "credit" must exist.
    static GameCurrency& Credit() {
        GameCurrencyRef credit("credit");
        return *credit.GetBase();
    }
};

TEST_F(MissionRewardsTest, ACompletedRunPaysEachRewardInOrderSavedAtOnceAfterTheFlag) {
    MissionBehaviour* root = Root(3);
    auto* rewards = holder->AddComponent<MissionRewards>();
    // Two entries of one currency make the order of payment visible, as 0 to 500 and then 500 to
    // 750.
    rewards->currencies = {{GameCurrencyRef("credit"), 500}, {GameCurrencyRef("credit"), 250}};
    ASSERT_NE(GameCurrencyRef("credit").GetBase(), nullptr);
    std::vector<std::pair<float, float>> changes;
    // These checks run during the payment itself. At the second change `from` is 500, and finding
    // 500 in the database proves that the first reward was saved before the second was added.
    Credit().OnValueChange.Add([&](float from, float to) {
        EXPECT_TRUE(mission->IsCompleted()) << "the flag is stored before the rewards";
        EXPECT_FLOAT_EQ(Saved(), from) << "the reward before was saved at once";
        changes.emplace_back(from, to);
    });
    holder->SetActive(true);
    leaves[0]->CompleteMission();
    leaves[1]->CompleteMission();
    // Two of three submissions done pay nothing, not even a share.
    EXPECT_TRUE(changes.empty());
    leaves[2]->CompleteMission();
    EXPECT_EQ(root->Status(), MissionStatus::Completed);
    EXPECT_EQ(changes, (std::vector<std::pair<float, float>>{{0.f, 500.f}, {500.f, 750.f}}));
    EXPECT_FLOAT_EQ(Saved(), 750.f);
}

TEST_F(MissionRewardsTest, RewardAmountsAreFoundByCurrencyIdentifier) {
    Root(1);
    auto* rewards = holder->AddComponent<MissionRewards>();
    // With two credit entries the lookup gives 500, not the sum 507. A currency that is not listed
    // gives 0.
    rewards->currencies = {{GameCurrencyRef("credit"), 500}, {GameCurrencyRef("credit"), 7}, {GameCurrencyRef("gem"), 3}};
    EXPECT_EQ(rewards->GetRewardAmount(GameCurrencyRef("credit")), 500) << "the first entry, another reference object";
    EXPECT_EQ(rewards->GetRewardAmount(GameCurrencyRef("gem")), 3);
    EXPECT_EQ(rewards->GetRewardAmount(GameCurrencyRef("coin")), 0);
    auto items = rewards->GetAllRewardItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->Name(), "Credit");
    EXPECT_EQ(items[1]->Amount(), 7);
    EXPECT_EQ(items[2]->Name(), "") << "an unknown currency has no name";
}

TEST_F(MissionRewardsTest, ProgressIsSentAsAFractionAndAsCompletedOfTotal) {
    MissionBehaviour* root = Root(5);
    holder->SetActive(true);
    auto* progress = Make("Progress")->AddComponent<MissionProgressEvent>();
    std::vector<float> fractions;
    std::vector<std::string> texts;
    progress->updatePercentageProgress.AddListener([&](float f) { fractions.push_back(f); });
    progress->updateFractionalProgress.AddListener([&](const std::string& t) { texts.push_back(t); });

    progress->SetMission(root);
    progress->SetMission(root);
    EXPECT_EQ(root->OnProgress.Count(), 1u) << "setting the same step again keeps one subscription";
    leaves[0]->CompleteMission();
    leaves[1]->CompleteMission();
    // Two of five submissions completed make 2 / 5 = 0.4.
    EXPECT_FLOAT_EQ(fractions.back(), 0.4f);
    EXPECT_EQ(texts.back(), "2/5");
    // One text from each SetMission call and one from each completion. Setting the same step again
    // adds no subscription but does send the current state.
    EXPECT_EQ(texts.size(), 4u);

    // Clearing the step unsubscribes and also sends zeros, so a display does not keep the old 2/5.
    progress->SetMission(nullptr);
    EXPECT_EQ(root->OnProgress.Count(), 0u);
    EXPECT_EQ(fractions.back(), 0.f);
    EXPECT_EQ(texts.back(), "0/0");
    // A leaf has a total of 0, and the fraction must come out as 0 instead of a division by zero.
    progress->SetMission(leaves[4]);
    EXPECT_EQ(fractions.back(), 0.f) << "a step without submissions reports 0";
    EXPECT_EQ(texts.back(), "0/0");
}

TEST_F(MissionRewardsTest, TheStateBoxFollowsTheSavedFlagAndCatchesUpWhenEnabled) {
    auto* done = Make("Done");
    auto* open = Make("Open");
    auto* boxObject = Make("Box");
    // Inactive until all references are set, since the box applies the saved flag as soon as it is
    // enabled.
    boxObject->SetActive(false);
    auto* box = boxObject->AddComponent<MissionStateBox>();
    box->mission = mission;
    box->completedState = done;
    box->notCompletedState = open;
    boxObject->SetActive(true);
    EXPECT_FALSE(done->ActiveSelf());
    EXPECT_TRUE(open->ActiveSelf());

    mission->SetIsCompleted(true);
    EXPECT_TRUE(done->ActiveSelf());
    EXPECT_FALSE(open->ActiveSelf());

    // The flag changes while the box is off, so the panels keep showing the old state until
    // enabling reads it again.
    boxObject->SetActive(false);
    mission->SetIsCompleted(false);
    EXPECT_TRUE(done->ActiveSelf()) << "a disabled box does not listen";
    boxObject->SetActive(true);
    EXPECT_FALSE(done->ActiveSelf());
    EXPECT_TRUE(open->ActiveSelf());
}

TEST_F(MissionRewardsTest, TheStepStateBoxFollowsTheLiveStatus) {
    Root(2);
    auto panels = std::vector<SceneObject*>{Make("Completed"), Make("NotCompleted"), Make("Active"), Make("Inactive")};
    auto* box = Make("Box")->AddComponent<MissionBehaviourStateBox>();
    // One digit for each panel in the order completed, notCompleted, active, inactive. "0101"
    // therefore means not completed and inactive.
    auto state = [&] {
        std::string s;
        for (auto* p : panels) s += p->ActiveSelf() ? '1' : '0';
        return s;
    };
    box->GetSceneObject()->SetActive(false);
    box->mission = leaves[0];
    box->completed = panels[0];
    box->notCompleted = panels[1];
    box->active = panels[2];
    box->inactive = panels[3];
    box->GetSceneObject()->SetActive(true);
    EXPECT_EQ(state(), "0101");
    holder->SetActive(true);
    EXPECT_EQ(state(), "0110") << "started";
    leaves[0]->CompleteMission();
    EXPECT_EQ(state(), "1001") << "completed";

    box->mission = leaves[1];
    // Switching the box off and on makes it take up the new step, because it reads its step when
    // enabled.
    box->GetSceneObject()->SetActive(false);
    box->GetSceneObject()->SetActive(true);
    leaves[1]->FailMission();
    // A failed step looks the same as one that has not started: neither completed nor active.
    EXPECT_EQ(state(), "0101") << "failed";
}

TEST_F(MissionRewardsTest, TheRewardListKeepsOnlyTheRowsOfTheLastFill) {
    auto* list = Make("List")->AddComponent<MissionRewardList>();
    // The template row is created beside `content`, not in it, so the child counts below cover the
    // filled rows alone.
    list->content = UI::CreateUIObject("Content", list->GetSceneObject());
    auto* row = UI::CreateUIObject("Row", list->GetSceneObject())->GetSceneObject();
    auto* templateRow = row->AddComponent<LabeledImage>();
    templateRow->label = row->AddComponent<RichText>();
    templateRow->image = UI::CreateUIObject("Icon", row)->GetSceneObject()->AddComponent<Image>();
    list->itemTemplate = templateRow;

    CurrencyReward first{GameCurrencyRef("credit"), 500}, second{GameCurrencyRef("credit"), 25};
    // Filled twice without a frame between, so rows of the first fill would show up as surplus
    // children. The Step gives removed rows time to go before the count.
    list->Initialize({&first, &second});
    list->Initialize({&second});
    Step();
    EXPECT_FALSE(row->ActiveSelf()) << "a template left in the scene never shows";
    ASSERT_EQ(list->ItemInstances().size(), 1u);
    EXPECT_EQ(list->content->GetTransform()->ChildCount(), 1u);
    EXPECT_EQ(list->ItemInstances()[0]->Text(), "25");
    // The copies must be switched on, as the template they come from is hidden.
    EXPECT_TRUE(list->ItemInstances()[0]->GetSceneObject()->ActiveSelf());

    list->Initialize({});
    Step();
    EXPECT_EQ(list->content->GetTransform()->ChildCount(), 0u);
}

} // namespace
