/*
 * Plays platform levels from start to finish with a probe car and checks the level order, rewards,
 * checkpoints and stored progress. SetUp builds three levels and a manager, and Pass moves the
 * probe through a named trigger so that the physics step reports it. The trigger components pass
 * this on to the level and the manager, which pay credits, store the completion under the level's
 * identifier and call the presenter. RecordingScreens takes the place of the real screens and
 * keeps what it was asked to open. Starting a level begins a new run, while a respawn after a fall
 * continues the old one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <vector>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/QuickDatabase/QuickDBConstants.h"
#include "Project/Scripts/Managers/ShowroomSceneManager.h"
#include "Project/Scripts/PlatformGame/GameLevel.h"
#include "Project/Scripts/PlatformGame/GameLevelCheckpoint.h"
#include "Project/Scripts/PlatformGame/GameLevelSceneManager.h"
#include "Project/Scripts/PlatformGame/IGameLevelPresenter.h"
#include "Project/Scripts/PlatformGame/IGameLevelScreens.h"
#include "Project/Scripts/PlatformGame/PlatformFinishPoint.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleStartPoint.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/VehicleController.h"

using namespace Engine;
using namespace Project;
using NorvixGames::QuickDatabase::QuickDB;

namespace {

using TestSupport::PrintTo;

// The balance is shared, so the tests compare it with a value read beforehand and not with a fixed
// amount.
float Credit() { return NorvixGames::CurrencySystem::GameCurrencySettings::Instance()->Credit.Value(); }

// Counts the play menus and remembers the completed levels in order, so a test can tell a repeated
// completion from a single one.
struct RecordingScreens : IGameLevelPresenter {
    int playMenus = 0;
    std::vector<GameLevel*> completed;
    void OpenPlayMenu() override { ++playMenus; }
    void SetCircleProgressBar(float, bool) override {}
    void OpenLevelComplete(IGameLevel& level) override { completed.push_back(dynamic_cast<GameLevel*>(&level)); }
};

// Three platform levels 100 m apart, each with a start point, a checkpoint and two finish points
// 10 m and 20 m ahead, and a weightless probe car that is moved through them.
class GameLevelSceneManagerTest : public TestSupport::RuntimeTest {
protected:
    std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
    GameLevelSceneManager* manager = nullptr;
    std::vector<GameLevel*> levels;
    Rigidbody* probe = nullptr;

    void SetUp() override {
        // Set before any object exists, so that whatever the levels and the manager do on waking
        // reaches the recorder.
        IGameLevelPresenter::SetCurrent(screens);
        // Holds Awake back until the identifiers, triggers, lobby and level list are complete. The
        // components would otherwise wake with empty fields.
        runtime->SuspendAwakeForTest();
        auto* parent = Make("Levels");
        for (int i = 0; i < 3; ++i) {
            auto* root = Make("Level" + std::to_string(i + 1), parent);
            root->GetTransform()->SetPosition({100.f * i, 0.f, 0.f});
            auto* level = root->AddComponent<GameLevel>();
            // A fixed identifier, since the level's record is stored under this name and the tests
            // read it back by it.
            level->identifier = "level-" + std::to_string(i + 1);
            Make("Start", root)->AddComponent<PlayerVehicleStartPoint>();
            auto* gate = Trigger("Checkpoint", root, {0.f, 0.f, 5.f});
            auto* respawn = Make("Respawn", gate);
            gate->AddComponent<GameLevelCheckpoint>()->vehicleRespawnPoint = respawn->GetTransform();
            Trigger("FinishA", root, {0.f, 0.f, 10.f})->AddComponent<PlatformFinishPoint>();
            Trigger("FinishB", root, {0.f, 0.f, 20.f})->AddComponent<PlatformFinishPoint>();
            levels.push_back(level);
        }
        auto* car = Make("Probe");
        // 50 m behind the first level's origin and outside all the triggers, so nothing fires
        // before a test calls Pass.
        car->GetTransform()->SetPosition({0.f, 0.f, -50.f});
        probe = car->AddComponent<Rigidbody>();
        // Without gravity the probe stays where Pass puts it and cannot sink into or out of a
        // trigger by itself.
        probe->SetUseGravity(false);
        car->AddComponent<BoxCollider>()->SetSize({1.f, 1.f, 1.f});
        car->AddComponent<VehicleController>();
        car->AddComponent<PlayerVehicleController>()->Rigidbody = probe;
        manager = Make("Manager")->AddComponent<GameLevelSceneManager>();
        manager->lobby = Make("Lobby");
        for (auto* level : levels) manager->levels.emplace_back(level);
        runtime->ResumeAwakeForTest();
    }
    // The presenter is static and shared between tests, so it must not keep this test's recorder.
    void TearDown() override { IGameLevelPresenter::SetCurrent(nullptr); }

    // Makes a trigger box 4 m wide, 4 m high and 1 m deep at a place relative to its level. The
    // finish points are 10 m apart, so the 1 m probe touches one at a time.
    static SceneObject* Trigger(const std::string& name, SceneObject* parent, Vector3 local) {
        auto* object = Make(name, parent);
        object->GetTransform()->SetLocalPosition(local);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize({4.f, 4.f, 1.f});
        box->SetIsTrigger(true);
        return object;
    }
    // Moves the probe into the named trigger of `level`, then out of it again.
    void Pass(GameLevel* level, const std::string& trigger) {
        // Triggers sit relative to their level, so the world position is used here; for the second
        // level FinishA is at x 100, z 10.
        Vector3 at = level->GetSceneObject()->FindChild(trigger)->GetTransform()->Position();
        probe->SetPosition(at);
        // One fixed step lets the physics see the overlap and report the entry.
        Step(Time::FixedDeltaTime());
        // Lifts the probe 50 m, far above the 4 m box, and steps again. Without leaving, a second
        // Pass through the same trigger would not count as a new entry.
        probe->SetPosition(at + Vector3(0.f, 50.f, 0.f));
        Step(Time::FixedDeltaTime());
    }
};

// One row of the level order table. The completed set holds indices from 0, unlike the level
// numbers, which start at 1.
struct NextLevelCase {
    const char* name;
    std::set<int> completed;
    int started; // index, or -1 for the showroom
};

class NextLevelTest : public GameLevelSceneManagerTest, public ::testing::WithParamInterface<NextLevelCase> {};

TEST_P(NextLevelTest, TheFirstLevelNotCompletedStartsElseTheMainMenuLoads) {
    for (int i : GetParam().completed) levels[i]->SetIsCompleted(true);
    // Starts from another mode, so that the main menu seen in the last row must have been set by
    // StartNextLevel.
    ShowroomSceneManager::SetStartMode(ShowroomSceneManager::ShowroomMode::Tuning);
    Log::Capture log;
    manager->StartNextLevel();
    if (GetParam().started < 0) {
        EXPECT_EQ(manager->StartedLevel(), nullptr);
        EXPECT_FALSE(manager->CanPlayNextLevel());
        EXPECT_EQ(ShowroomSceneManager::StartMode(), ShowroomSceneManager::ShowroomMode::MainMenu);
        EXPECT_TRUE(log.Contains("ShowroomScene"));
        return;
    }
    auto* started = levels[GetParam().started];
    EXPECT_EQ(manager->StartedLevel(), started);
    EXPECT_TRUE(manager->CanPlayNextLevel());
    EXPECT_EQ(screens->playMenus, 1);
    EXPECT_FALSE(manager->lobby->ActiveSelf());
    // The started level is the one left active; its neighbours are switched off together with the
    // lobby.
    for (auto* level : levels) EXPECT_EQ(level->GetSceneObject()->ActiveSelf(), level == started) << level->identifier;
    EXPECT_TRUE(log.Contains("Level " + std::to_string(GetParam().started + 1) + " started"));
}

// In out_of_order levels 0 and 2 are done and 1 is started: the first gap counts, not the level
// after the last one completed.
INSTANTIATE_TEST_SUITE_P(Table, NextLevelTest,
                         ::testing::Values(NextLevelCase{"none_completed", {}, 0},
                                           NextLevelCase{"first_completed", {0}, 1},
                                           NextLevelCase{"first_two_completed", {0, 1}, 2},
                                           NextLevelCase{"out_of_order", {0, 2}, 1},
                                           NextLevelCase{"all_completed", {0, 1, 2}, -1}),
                         TestSupport::CaseName{});

TEST_F(GameLevelSceneManagerTest, ALevelsNumberAndPlaceFollowItsSiblingsAndTheList) {
    // The third child of the parent gives 3, so numbers count from 1.
    EXPECT_EQ(levels[2]->Level(), 3);
    EXPECT_EQ(manager->FindLevel(levels[1]), 2);
    // 0 means not found, which is free for this purpose because places in the list start at 1.
    EXPECT_EQ(manager->FindLevel(nullptr), 0);
    EXPECT_EQ(levels[0]->RewardCredits(), 2000);
    // The reward follows the level's type when it is asked for: changing the type at once lowers
    // it from 2000 to 1000.
    levels[0]->levelType = GameLevel::LevelType::Parking;
    EXPECT_EQ(levels[0]->RewardCredits(), 1000);
}

TEST_F(GameLevelSceneManagerTest, TheManagerIsTheScreensLevelManagerWhileItLives) {
    auto* current = IGameLevelScreens::Current();
    ASSERT_EQ(current, static_cast<IGameLevelScreens*>(manager));
    auto listed = current->Levels();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[2], static_cast<IGameLevel*>(levels[2]));
    // Starts a level through the interface and an entry of its own list, the way the screens do,
    // and the manager has to find its level again from that.
    current->StartLevel(listed[1]);
    EXPECT_EQ(manager->StartedLevel(), levels[1]);
    Object::Destroy(manager->GetSceneObject());
    Step();
    EXPECT_EQ(IGameLevelScreens::Current(), nullptr);
}

TEST_F(GameLevelSceneManagerTest, AMissingListEntryIsSkippedWithALoggedLine) {
    // An empty reference at the front moves each real level up by one index.
    manager->levels.insert(manager->levels.begin(), Ref<GameLevel>());
    Log::Capture log;
    manager->StartNextLevel();
    EXPECT_EQ(manager->StartedLevel(), levels[0]);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Level list entry 0 is missing"));
    // levels[0] now has index 1. Counting the empty entry would give 2, but missing ones are left
    // out, so its place is still 1.
    EXPECT_EQ(manager->FindLevel(levels[0]), 1) << "its place among the levels listed";
}

TEST_F(GameLevelSceneManagerTest, AFinishPaysOnceAndStoresTheLevelAndAReplayCanFinishAgain) {
    float before = Credit();
    manager->StartLevel(levels[0]);
    Pass(levels[0], "FinishA");
    EXPECT_EQ(Credit(), before + 2000.f);
    EXPECT_EQ(screens->completed, std::vector<GameLevel*>{levels[0]});
    EXPECT_EQ(QuickDB::GetDataString("level-1"), R"({"isCompleted":true})");

    // The same finish and then the other one are passed without a new start, so neither a repeated
    // entry nor a second finish point may pay.
    Pass(levels[0], "FinishA");
    Pass(levels[0], "FinishB");
    EXPECT_EQ(Credit(), before + 2000.f) << "a second finish of the same run pays nothing";
    EXPECT_EQ(screens->completed.size(), 1u);

    // Starting the level again opens a new run, although the level is already stored as completed.
    // The total becomes 2 * 2000.
    manager->StartLevel(levels[0]);
    Pass(levels[0], "FinishA");
    EXPECT_EQ(Credit(), before + 4000.f) << "the replay finishes";
    EXPECT_EQ(screens->completed.size(), 2u);
}

TEST_F(GameLevelSceneManagerTest, AFallAfterTheFinishRespawnsWithoutPayingTheLevelAgain) {
    const float before = Credit();
    manager->StartLevel(levels[0]);
    Pass(levels[0], "FinishA");
    ASSERT_EQ(Credit(), before + 2000.f);
    // Falls twice, to show that no respawn makes the finish count again, whichever finish point is
    // reached afterwards.
    for (int fall = 0; fall < 2; ++fall) {
        manager->OnPlayerFall();
        Pass(levels[0], "FinishA");
        Pass(levels[0], "FinishB");
    }
    EXPECT_EQ(Credit(), before + 2000.f);
    EXPECT_EQ(screens->completed.size(), 1u);
}

TEST_F(GameLevelSceneManagerTest, ACheckpointHidesItsRespawnPointAndIsForgottenWhenALevelStarts) {
    auto* checkpoint = levels[0]->GetComponentInChildren<GameLevelCheckpoint>(true);
    // SetUp never assigns a respawner, so the checkpoint must have made one itself, on the object
    // of its respawn point.
    ASSERT_TRUE(checkpoint->vehicleRespawner);
    EXPECT_FALSE(checkpoint->vehicleRespawnPoint->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(checkpoint->vehicleRespawner->GetSceneObject(), checkpoint->vehicleRespawnPoint->GetSceneObject());

    manager->StartLevel(levels[0]);
    Pass(levels[0], "Checkpoint");
    EXPECT_EQ(GameLevelSceneManager::LastCheckpoint(), checkpoint);
    // A checkpoint kept from the first level would bring a fall in the second one back to the
    // wrong place.
    manager->StartLevel(levels[1]);
    EXPECT_EQ(GameLevelSceneManager::LastCheckpoint(), nullptr);

    Pass(levels[1], "Checkpoint");
    // Makes sure that a checkpoint is held before the finish, as the null below would otherwise
    // prove nothing.
    ASSERT_NE(GameLevelSceneManager::LastCheckpoint(), nullptr);
    Pass(levels[1], "FinishA");
    EXPECT_EQ(GameLevelSceneManager::LastCheckpoint(), nullptr) << "a completion forgets it too";
}

// The raw text of a damaged record, with a name for the test case.
struct RecordCase {
    const char* name;
    const char* text;
};

class LevelRecordTest : public GameLevelSceneManagerTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(LevelRecordTest, AnUnreadableRecordReadsAsNotCompleted) {
    // Builds the path that the level's own record would have, from its identifier and the database
    // extension, so that IsCompleted reads the damaged text.
    auto path = NorvixGames::QuickDatabase::QuickDBConstants::DATABASE_PATH() /
                (levels[0]->identifier + std::string(QuickDB::FILE_EXTENSION));
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the level reads it.
    std::ofstream(path) << GetParam().text;
    EXPECT_FALSE(levels[0]->IsCompleted());
}

// The rows fail at different stages: no text at all, text that does not parse, and valid JSON with
// a string where a bool belongs.
INSTANTIATE_TEST_SUITE_P(Table, LevelRecordTest,
                         ::testing::Values(RecordCase{"empty", ""}, RecordCase{"not_json", "{isCompleted"},
                                           RecordCase{"wrong_type", R"({"isCompleted":"yes"})"}),
                         TestSupport::CaseName{});

TEST_F(GameLevelSceneManagerTest, LevelsMadeWithoutSceneDataGetDistinctGuids) {
    // Awake is not held back here and no identifier is given, so the level has to make its own as
    // it is created.
    auto* a = Make("A")->AddComponent<GameLevel>();
    auto* b = Make("B")->AddComponent<GameLevel>();
    // 36 characters are the usual written form of a GUID: 32 hexadecimal digits and 4 hyphens. If
    // two levels shared one, they would share their stored progress too.
    EXPECT_EQ(a->identifier.size(), 36u);
    EXPECT_NE(a->identifier, b->identifier);
    EXPECT_FALSE(a->IsCompleted());
}

} // namespace
