/*
 * Runs trees of mission steps through initialize, start, progress, completion, failure and exit,
 * and checks the order of the notices they raise. A step initializes the submissions it lists and
 * starts them one at a time; one that finishes reports to its parent, which exits it and starts
 * the next open one or completes itself. Completion is stored in QuickDB under the mission's ID,
 * so a saved mission counts as done when a step is built on it. Trees are put together on inactive
 * holders, because a step may initialize and start as soon as its object is active.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "NorvixGames/MissionSystem/Mission.h"
#include "NorvixGames/MissionSystem/MissionBehaviour.h"
#include "NorvixGames/MissionSystem/SubmissionBehaviour.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/QuickDatabase/QuickDBConstants.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"

using namespace Engine;
using namespace NorvixGames::MissionSystem;
using NorvixGames::QuickDatabase::QuickDB;
using NorvixGames::QuickDatabase::QuickDBConstants;

namespace {

class MissionBehaviourTest : public TestSupport::RuntimeTest {
protected:
    std::vector<std::string> notices;

    // The steps exit as the runtime ends: end it while the recorder still lives.
    void TearDown() override { runtime.reset(); }

    void Record(MissionBehaviourBase* step) {
        const std::string name = step->Name();
        step->OnInitialize.Add([this, name] { notices.push_back(name + " init"); });
        step->OnStart.Add([this, name] { notices.push_back(name + " start"); });
        step->OnExit.Add([this, name] { notices.push_back(name + " exit"); });
        step->OnComplete.Add([this, name] { notices.push_back(name + " complete"); });
        step->OnFail.Add([this, name] { notices.push_back(name + " fail"); });
        step->OnProgress.Add([this, name] { notices.push_back(name + " progress"); });
    }

    // A leaf does not start by itself, even on an active object: the step that lists it
    // initializes it and starts it when its turn comes.
    SubmissionBehaviour* Leaf(const std::string& name, SceneObject* parent) {
        auto* step = Make(name, parent)->AddComponent<SubmissionBehaviour>();
        Record(step);
        return step;
    }

    // A root step built inactive, so its submissions can be listed before it is created.
    MissionBehaviour* Root(const std::string& name, Mission* mission, std::vector<MissionBehaviourBase*> subs,
                           SceneObject* holder) {
        // On an active holder the step would start as it is added, with an empty submission list,
        // so callers pass an inactive holder and activate it afterwards.
        auto* root = holder->AddComponent<MissionBehaviour>();
        root->missionData = mission;
        for (auto* s : subs) root->submissions.emplace_back(s);
        Record(root);
        return root;
    }
};

TEST_F(MissionBehaviourTest, AThreeStepRunCompletesInOrderAndStoresTheFlagBeforeItsNotice) {
    auto* mission = runtime->CreateAsset<Mission>();
    auto* scene = Make("Scene");
    auto* a = Leaf("A", scene);
    auto* b = Leaf("B", scene);
    auto* c = Leaf("C", scene);
    auto* holder = Make("Root");
    holder->SetActive(false);
    auto* root = Root("Root", mission, {a, b, c}, holder);
    // Runs at the moment of the notice. A check after the run could not tell whether the flag or
    // the notice came first.
    root->OnComplete.Add([&] { EXPECT_TRUE(mission->IsCompleted()) << "flag stored before the notice"; });

    Log::Capture log;
    holder->SetActive(true);
    EXPECT_EQ(root->Status(), MissionStatus::Started);
    EXPECT_EQ(root->ActiveSubmission(), a);
    // All three submissions are initialized before the root starts, and only the first of them is
    // started.
    EXPECT_EQ(notices, (std::vector<std::string>{"Root init", "A init", "B init", "C init", "Root start", "A start"}));
    ASSERT_GE(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].Message, "OnMissionInitialize : Root");
    EXPECT_EQ(log.Entries()[1].Message, "OnMissionInitialize : A");

    notices.clear();
    b->CompleteMission(); // not started: ignored
    a->CompleteMission();
    // A is exited after the root has counted it and before B starts, so the two are not active
    // together.
    EXPECT_EQ(notices, (std::vector<std::string>{"A complete", "Root progress", "A exit", "B start"}));
    EXPECT_FLOAT_EQ(root->GetProgress(), 1.f / 3.f);

    b->CompleteMission();
    notices.clear();
    c->CompleteMission();
    // No step is left to start, so the root completes instead. It raises no exit of its own here.
    EXPECT_EQ(notices, (std::vector<std::string>{"C complete", "Root progress", "C exit", "Root complete"}));
    EXPECT_EQ(root->Status(), MissionStatus::Completed);
    EXPECT_TRUE(QuickDB::Has(mission->MissionID));
    EXPECT_EQ(QuickDB::GetDataString(mission->MissionID), R"({"isCompleted":true})");
}

TEST_F(MissionBehaviourTest, ANestedFailureFailsEveryEnclosingStepAndExitsItsChain) {
    auto* outerMission = runtime->CreateAsset<Mission>();
    auto* innerMission = runtime->CreateAsset<Mission>();
    auto* scene = Make("Scene");
    auto* leaf = Leaf("Leaf", scene);
    auto* innerHolder = Make("Inner", scene);
    innerHolder->SetActive(false);
    auto* inner = Root("Inner", innerMission, {leaf}, innerHolder);
    // Manual start and exit leave Inner to its parent: activating its object only initializes it,
    // and Outer starts it in turn.
    inner->startEvent = MissionBehaviour::Method::Manual;
    inner->exitEvent = MissionBehaviour::Method::Manual;
    innerHolder->SetActive(true);
    auto* outerHolder = Make("Outer");
    outerHolder->SetActive(false);
    auto* outer = Root("Outer", outerMission, {inner}, outerHolder);
    outerHolder->SetActive(true);
    ASSERT_EQ(inner->Status(), MissionStatus::Started);
    ASSERT_EQ(leaf->Status(), MissionStatus::Started);

    notices.clear();
    leaf->FailMission();
    // The failure climbs to the top before anything exits. Outer then exits its chain down to the
    // leaf, and Inner does the same for its own failure, so Inner and Leaf raise their exit twice.
    // An OnExit handler has to stand being called again.
    EXPECT_EQ(notices, (std::vector<std::string>{"Leaf fail", "Inner fail", "Outer fail", "Outer exit", "Inner exit",
                                                 "Leaf exit", "Inner exit", "Leaf exit"}));
    EXPECT_TRUE(outer->IsFailed());
    EXPECT_FALSE(outerMission->IsCompleted());
}

TEST_F(MissionBehaviourTest, ASavedNestedMissionCountsAsDoneAndTheFirstOpenStepStarts) {
    auto* mission = runtime->CreateAsset<Mission>();
    auto* doneMission = runtime->CreateAsset<Mission>();
    // Stored before Nested is built, so the step finds its mission already done when it
    // initializes.
    doneMission->SetIsCompleted(true);
    auto* scene = Make("Scene");
    auto* first = Leaf("First", scene);
    auto* nestedHolder = Make("Nested", scene);
    nestedHolder->SetActive(false);
    auto* nested = Root("Nested", doneMission, {}, nestedHolder);
    nested->startEvent = MissionBehaviour::Method::Manual;
    nestedHolder->SetActive(true);
    auto* last = Leaf("Last", scene);
    auto* holder = Make("Root");
    holder->SetActive(false);
    auto* root = Root("Root", mission, {first, nested, last}, holder);
    holder->SetActive(true);

    EXPECT_EQ(root->GetCompletedSubmissionCount(), 1);
    EXPECT_EQ(root->ActiveSubmission(), first) << "the open step before the saved one starts first";
    first->CompleteMission();
    EXPECT_EQ(root->ActiveSubmission(), last) << "the saved step is skipped";
    last->CompleteMission();
    EXPECT_TRUE(mission->IsCompleted());

    // Enabled again after completing: every submission is done, so none starts again.
    holder->SetActive(false);
    notices.clear();
    holder->SetActive(true);
    EXPECT_EQ(root->ActiveSubmission(), last);
    // Starting again only exits the step that was last active. The root is not initialized a
    // second time.
    EXPECT_EQ(notices, (std::vector<std::string>{"Root start", "Last exit"}));
}

TEST_F(MissionBehaviourTest, AStepWithoutSubmissionsHasNoProgressAndNeverCompletesByItself) {
    auto* holder = Make("Root");
    auto* root = holder->AddComponent<MissionBehaviour>();
    EXPECT_EQ(root->Status(), MissionStatus::Started);
    EXPECT_EQ(root->GetCompletedSubmissionCount(), 0);
    EXPECT_EQ(root->GetProgress(), 0.f);
    // An empty list counts as all done, yet that alone does not complete the step. Progress is
    // defined as 0 here, where a plain division would be 0 / 0.
    EXPECT_TRUE(root->IsSubmissionsCompleted());
    EXPECT_FALSE(root->IsCompleted());
}

TEST_F(MissionBehaviourTest, EmptyEntriesAndCyclesAreRefusedAtInitialize) {
    auto* scene = Make("Scene");
    auto* a = Leaf("A", scene);
    auto* bHolder = Make("B", scene);
    bHolder->SetActive(false);
    auto* b = bHolder->AddComponent<MissionBehaviour>();
    auto* holder = Make("Root");
    holder->SetActive(false);
    auto* root = holder->AddComponent<MissionBehaviour>();
    // One usable entry, one empty, the step itself, and b, which lists root in turn and so closes
    // a loop of two.
    root->submissions = {Ref<MissionBehaviourBase>(a), Ref<MissionBehaviourBase>(), Ref<MissionBehaviourBase>(root),
                         Ref<MissionBehaviourBase>(b)};
    b->submissions = {Ref<MissionBehaviourBase>(root)};

    Log::Capture log;
    holder->SetActive(true);
    bHolder->SetActive(true);
    EXPECT_EQ(root->SubmissionCount(), 1);
    EXPECT_EQ(root->submissions[0].Get(), a);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    holder->SetActive(false); // walks the active chain: must end
    EXPECT_EQ(root->ActiveSubmission(), a);
}

// Never initialized, so the check at initialization never ran: starting, advancing and exiting
// each meet the cycle.
TEST_F(MissionBehaviourTest, CyclesInAStepNeverInitializedAreRefusedOnceWhenItStartsAdvancesAndExits) {
    struct Case {
        const char* name;
        bool self; // the step lists itself, else two steps list each other
    };
    for (const Case c : {Case{"itself", true}, Case{"each other", false}}) {
        SCOPED_TRACE(c.name);
        auto* holder = Make(std::string("Root ") + c.name);
        holder->SetActive(false);
        auto* root = holder->AddComponent<MissionBehaviour>();
        // With all three events manual nothing runs when the holder becomes active, so the
        // explicit calls below are the first to meet the loop.
        root->initializeEvent = MissionBehaviour::Method::Manual;
        root->startEvent = MissionBehaviour::Method::Manual;
        root->exitEvent = MissionBehaviour::Method::Manual;
        MissionBehaviour* other = nullptr;
        if (c.self) {
            root->submissions = {Ref<MissionBehaviourBase>(root)};
        } else {
            other = holder->AddComponent<MissionBehaviour>();
            other->initializeEvent = MissionBehaviour::Method::Manual;
            other->startEvent = MissionBehaviour::Method::Manual;
            other->exitEvent = MissionBehaviour::Method::Manual;
            root->submissions = {Ref<MissionBehaviourBase>(other)};
            other->submissions = {Ref<MissionBehaviourBase>(root)};
        }
        holder->SetActive(true);
        Log::Capture log;
        root->StartMission();
        if (other) other->StartMission();
        root->ExitMission();
        if (other) other->ExitMission();
        // Starting and exiting either step meets the same loop, but it is reported once: the later
        // calls add no further error.
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        Object::Destroy(holder);
        Step();
    }
}

TEST_F(MissionBehaviourTest, SetIsCompletedStoresAndNotifiesAlsoWithoutChangeAndBadRecordsReadAsOpen) {
    Mission mission;
    EXPECT_EQ(mission.MissionID.size(), 36u);
    int changes = 0;
    mission.OnCompleteChanged.Add([&] { ++changes; });
    mission.SetIsCompleted(false);
    mission.SetIsCompleted(false);
    // Both calls store the same value and each still raises the notice, so a listener cannot take
    // it as a sign that the flag changed.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(QuickDB::GetDataString(mission.MissionID), R"({"isCompleted":false})");

    // A second object with the same ID sees the flag, because it is read from the database and not
    // kept in the mission object.
    Mission shared;
    shared.MissionID = mission.MissionID;
    mission.SetIsCompleted(true);
    EXPECT_TRUE(shared.IsCompleted());

    // The temporary stream closes at the end of the statement, so the broken record is on disk
    // before IsCompleted reads it. It then counts as open, although true was stored earlier.
    std::ofstream(QuickDBConstants::DATABASE_PATH() / (mission.MissionID + ".data")) << "{not json";
    EXPECT_FALSE(mission.IsCompleted());
}

} // namespace
