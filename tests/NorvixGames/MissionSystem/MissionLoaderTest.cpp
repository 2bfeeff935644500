/*
 * Drives mission loaders through load, unload and reload requests while the asset system holds its
 * operations, so a test can make a request before an earlier one has finished. A scene builder,
 * registered once for the suite, makes a root step bound to the static `current` mission, which
 * SetUp replaces for every test. Scene manager and loader callbacks append to one shared `events`
 * list, and tests compare its exact order. Run turns a string of words into requests, and Settle
 * releases held operations until the loader rests. Later tests reach the same loader through
 * steps, components, the mission selection and UI buttons.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "NorvixGames/MissionSystem/Mission.h"
#include "NorvixGames/MissionSystem/MissionBehaviour.h"
#include "NorvixGames/MissionSystem/MissionExtensions.h"
#include "NorvixGames/MissionSystem/MissionLoadBehaviour.h"
#include "NorvixGames/MissionSystem/MissionLoader.h"
#include "NorvixGames/MissionSystem/MissionSelectManager.h"
#include "NorvixGames/MissionSystem/SelectedMissionLoader.h"
#include "NorvixGames/MissionSystem/SubmissionBehaviour.h"
#include "NorvixGames/MissionSystem/UIMissionExitButton.h"
#include "NorvixGames/MissionSystem/UIMissionRestartButton.h"
#include "NorvixGames/MissionSystem/UIMissionSelectButton.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using namespace Engine;
using namespace NorvixGames::MissionSystem;

namespace {

using TestSupport::PrintTo;

constexpr const char* SceneName = "MissionLoaderTestScene";
constexpr const char* Address = "test/mission";

class MissionLoaderTest : public TestSupport::RuntimeTest {
protected:
    static void SetUpTestSuite() {
        // The builder runs when the scene is loaded, not here, and it captures nothing. It
        // therefore reads `current` at load time and binds to the mission of the running test.
        SceneRegistry::Register(SceneName, -1, [] {
            auto* root = SceneObject::Create("Mission");
            // The root stays inactive until its mission and submission are set, so it becomes
            // active with both in place.
            root->SetActive(false);
            auto* step = root->AddComponent<MissionBehaviour>();
            step->missionData = current;
            step->submissions.emplace_back(SceneObject::Create("Goal", root)->AddComponent<SubmissionBehaviour>());
            root->SetActive(true);
        });
        AssetSystem::RegisterScene(Address, SceneName);
    }

    // The mission the scene builder binds its root step to.
    static inline Ref<Mission> current;

    Mission* mission = nullptr;
    std::vector<std::string> events;
    // Kept so TearDown can remove the two handlers, which capture the fixture.
    Event<Scene, LoadSceneMode>::Token loadedToken = 0;
    Event<Scene>::Token unloadedToken = 0;

    void SetUp() override {
        mission = runtime->CreateAsset<Mission>();
        // The address must be one registered with the asset system, since the loader works from
        // the mission's scene address.
        mission->Scene = SceneReference(Address);
        current = mission;
        // With operations held, a load stays in progress until CompleteHeld, which is what lets
        // "load unload settle" make its second request mid-load.
        AssetSystem::SetHoldOperations(true);
        loadedToken = SceneManager::SceneLoaded().Add([this](Scene scene, LoadSceneMode) {
            if (scene.Name() == SceneName) events.push_back("scene+");
        });
        unloadedToken = SceneManager::SceneUnloaded().Add([this](Scene scene) {
            if (scene.Name() == SceneName) events.push_back("scene-");
        });
        // Needs `mission` to exist already, because the loader is looked up from it.
        auto& loader = Loader();
        loader.OnLoaded.Add([this] { events.push_back("OnLoaded"); });
        loader.OnUnloaded.Add([this] { events.push_back("OnUnloaded"); });
    }
    void TearDown() override {
        // The scene signals are reached statically, so their handlers are removed while the
        // fixture they capture is still alive, and before the runtime ends.
        SceneManager::SceneLoaded().Remove(loadedToken);
        SceneManager::SceneUnloaded().Remove(unloadedToken);
        runtime.reset();
    }

    // Looks the loader up on each call. A mission keeps one loader, so the handlers added in SetUp
    // also see requests made by later calls.
    MissionLoader& Loader() { return MissionExtensions::GetLoader(mission); }

    // Lets every held and following operation run to its end.
    void Settle() {
        // One round may not be enough: a queued operation starts when the one before it ends and
        // is then held itself. For "unload load settle", one round finishes the unload and a later
        // one the load. The limit of 50 turns a loader that never rests into a failure instead of
        // a hang.
        for (int i = 0; i < 50; ++i) {
            AssetSystem::CompleteHeld();
            Frames(2);
            if (!Loader().IsLoading() && !Loader().IsUnloading()) return;
        }
        FAIL() << "the loader never came to rest";
    }

    // Counts open scenes by name, which reveals a duplicate copy that IsLoaded, a plain bool,
    // could not show.
    int LoadedCopies() const {
        int copies = 0;
        for (int i = 0; i < SceneManager::SceneCount(); ++i)
            if (SceneManager::GetSceneAt(i).Name() == SceneName) ++copies;
        return copies;
    }

    // Splits the string at whitespace and makes each request at once. No frame passes between
    // words unless "settle" stands between them, so "reload reload" reaches the loader as two
    // overlapping requests. "fail" has to come before the load it should hit.
    void Run(const std::string& steps) {
        std::istringstream in(steps);
        for (std::string step; in >> step;) {
            if (step == "load") Loader().Load();
            else if (step == "unload") Loader().Unload();
            else if (step == "reload") Loader().Reload();
            else if (step == "fail") AssetSystem::FailNext(Address);
            else if (step == "settle") Settle();
            else FAIL() << "unknown step " << step;
        }
    }
};

// `events` is the whole expected history, compared exactly, so one surplus notice fails the case.
// `loaded` also sets the expected number of open copies, 1 or 0.
struct LoaderCase {
    const char* name;
    const char* steps;
    std::vector<std::string> events;
    bool loaded;
};

class MissionLoaderTableTest : public MissionLoaderTest, public ::testing::WithParamInterface<LoaderCase> {};

TEST_P(MissionLoaderTableTest, WorksTowardTheStateAskedForLast) {
    const auto& c = GetParam();
    Log::Capture log;
    Run(c.steps);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(Loader().IsLoaded(), c.loaded);
    EXPECT_EQ(LoadedCopies(), c.loaded ? 1 : 0);
}

// In these histories the scene manager's event comes before the loader's own notice of the same
// change.
const std::vector<std::string> LoadedOnce = {"scene+", "OnLoaded"};
const std::vector<std::string> LoadedAndUnloaded = {"scene+", "OnLoaded", "scene-", "OnUnloaded"};
// The old copy is gone, and its unload announced, before the new one opens, so two copies never
// exist together.
const std::vector<std::string> Recreated = {"scene+", "OnLoaded", "scene-", "OnUnloaded", "scene+", "OnLoaded"};

// Requests overtaken by later ones collapse: in TwoQuickRestartsRecreateOnce the first load gives
// two entries and both reloads together add four, six in all rather than ten. An operation already
// running is finished first, so UnloadDuringLoadFollowsIt still records the load before the
// unload. A failed load leaves no entry at all.
INSTANTIATE_TEST_SUITE_P(
    Requests, MissionLoaderTableTest,
    ::testing::Values(LoaderCase{"LoadCompletes", "load settle", LoadedOnce, true},
                      LoaderCase{"RestartWhileIdleUnloadsThenLoads", "load settle reload settle", Recreated, true},
                      LoaderCase{"ReloadWhileLoadingEndsLoaded", "load reload settle", LoadedOnce, true},
                      LoaderCase{"TwoQuickRestartsRecreateOnce", "load settle reload reload settle", Recreated, true},
                      LoaderCase{"LoadDuringUnloadFollowsIt", "load settle unload load settle", Recreated, true},
                      LoaderCase{"UnloadDuringLoadFollowsIt", "load unload settle", LoadedAndUnloaded, false},
                      LoaderCase{"LoadOfALoadedMissionDoesNothing", "load load settle load settle", LoadedOnce, true},
                      LoaderCase{"UnloadOfNothingDoesNothing", "unload settle unload", {}, false},
                      LoaderCase{"AFailedLoadIsNotALoad", "fail load settle", {}, false},
                      LoaderCase{"ALoadAfterAFailureTriesAgain", "fail load settle load settle", LoadedOnce, true}),
    TestSupport::CaseName());

TEST_F(MissionLoaderTest, AFailedLoadIsLoggedAndTheFinishedOperationNotifiesBeforeTheQueuedOneStarts) {
    Log::Capture log;
    AssetSystem::FailNext(Address);
    Loader().Load();
    Settle();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be loaded"));

    // The failure applied to one load, so this one succeeds with no further setup.
    Loader().Load();
    Settle();
    // Starts as true so the check below also fails if the notice never arrives.
    bool startedInsideNotice = true;
    Loader().OnUnloaded.Add([&] { startedInsideNotice = Loader().IsLoading(); });
    Loader().Unload();
    Loader().Load();
    // A single round instead of Settle, which would go on and release the queued load too. The
    // test has to look at the moment when the unload is done and the load has just begun.
    AssetSystem::CompleteHeld();
    Frames(2);
    EXPECT_FALSE(startedInsideNotice) << "state and notice of the unload come first";
    EXPECT_TRUE(Loader().IsLoading()) << "then the queued load starts";
    EXPECT_FALSE(Loader().IsLoaded());
}

TEST_F(MissionLoaderTest, AMissionSceneUnloadedBySomethingElseCanBeLoadedAgain) {
    Run("load settle");
    // Goes straight to the scene manager, past the loader, which has to notice the loss by itself.
    // Frames are enough here, with no CompleteHeld.
    SceneManager::UnloadSceneAsync(Loader().LoadedScene());
    Frames(3);
    EXPECT_FALSE(Loader().IsLoaded());
    // A loader that still believed it was loaded would ignore this request, as it does in
    // LoadOfALoadedMissionDoesNothing.
    Run("load settle");
    EXPECT_TRUE(Loader().IsLoaded());
    EXPECT_EQ(LoadedCopies(), 1);
}

TEST_F(MissionLoaderTest, AMissionWithoutASceneAddressLogsAndLoadsNothing) {
    // Has no scene assigned, so Load has to end with an error and without an operation in
    // progress.
    auto* bare = runtime->CreateAsset<Mission>();
    Log::Capture log;
    MissionExtensions::GetLoader(bare).Load();
    EXPECT_FALSE(MissionExtensions::GetLoader(bare).IsLoading());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no scene address"));
    EXPECT_THROW(MissionExtensions::GetLoader(nullptr), std::invalid_argument);
    EXPECT_EQ(&MissionExtensions::GetLoader(bare), &MissionExtensions::GetLoader(bare)) << "one loader a mission";
}

TEST_F(MissionLoaderTest, TheRootStepUnloadsAndReloadsItsOwnScene) {
    Run("load settle");
    std::vector<MissionBehaviour*> steps = SceneObject::FindObjectsOfType<MissionBehaviour>();
    ASSERT_EQ(steps.size(), 1u);
    MissionBehaviour* step = steps[0];
    EXPECT_TRUE(step->IsPlaying());
    step->OnExit.Add([this] { events.push_back("OnExit"); });
    int unloads = 0;
    step->AddOnUnload([&] { ++unloads; });

    // Drops the entries of the first load, so the comparison below covers the reload alone.
    events.clear();
    step->ReloadMission();
    Settle();
    // Exited by the call, then again as the unload disables it.
    EXPECT_EQ(events, (std::vector<std::string>{"OnExit", "OnExit", "scene-", "OnUnloaded", "scene+", "OnLoaded"}));
    EXPECT_EQ(unloads, 1) << "the subscription lives on the loader, past the step's scene";

    // `step` went away with its scene, so the new root must be searched for. The count still
    // reaches 2 below, through the handler added by way of the old step.
    auto fresh = SceneObject::FindObjectsOfType<MissionBehaviour>();
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_TRUE(fresh[0]->IsPlaying()) << "the new scene's steps start again";
    fresh[0]->UnloadMission();
    Settle();
    EXPECT_FALSE(Loader().IsLoaded());
    EXPECT_EQ(unloads, 2);
}

TEST_F(MissionLoaderTest, ALoadComponentLoadsWhileEnabledAndUnloadsWhenDisabled) {
    auto* holder = Make("Loader");
    // Inactive while the mission is assigned, because enabling the component is what starts the
    // load.
    holder->SetActive(false);
    holder->AddComponent<MissionLoadBehaviour>()->mission = mission;
    holder->SetActive(true);
    Settle();
    EXPECT_TRUE(Loader().IsLoaded());
    holder->SetActive(false);
    Settle();
    EXPECT_FALSE(Loader().IsLoaded());
    EXPECT_EQ(events, LoadedAndUnloaded);
}

TEST_F(MissionLoaderTest, TheSelectedMissionLoadsOnSelectAndOnlyOnce) {
    Log::Capture log;
    auto* loaderObject = Make("SelectedMissionLoader");
    loaderObject->AddComponent<SelectedMissionLoader>();
    // Without a selection the component warns but stays ready, and the first click below makes it
    // load.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Any mission not selected"));

    int selections = 0;
    MissionSelectManager::OnMissionSelect().Add([&] { ++selections; });
    auto* select = Make("Select")->AddComponent<UIMissionSelectButton>();
    select->mission = mission;
    // The first two clicks come before the load ends and the third after it. All three raise the
    // selection event, yet one load results.
    select->GetButton()->Click();
    select->GetButton()->Click();
    Settle();
    select->GetButton()->Click();
    Settle();
    EXPECT_EQ(selections, 3);
    EXPECT_EQ(events, LoadedOnce) << "re-selecting never makes a second copy";
    EXPECT_EQ(LoadedCopies(), 1);

    auto* restart = Make("Restart")->AddComponent<UIMissionRestartButton>();
    restart->GetButton()->Click();
    Settle();
    EXPECT_EQ(events, Recreated);

    auto* exit = Make("Exit")->AddComponent<UIMissionExitButton>();
    // Clears the warning logged at the start, so the later check can only be met by the exit
    // click.
    log.Clear();
    exit->GetButton()->Click();
    Settle();
    EXPECT_FALSE(MissionSelectManager::HasSelection());
    EXPECT_FALSE(Loader().IsLoaded());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Any mission not selected"));
    events.clear();
    exit->GetButton()->Click();
    restart->GetButton()->Click();
    Settle();
    EXPECT_TRUE(events.empty()) << "without a selection the buttons do nothing";
}

TEST_F(MissionLoaderTest, TheRunMayEndWhileTheSelectedMissionIsLoaded) {
    MissionSelectManager::Select(mission);
    Make("SelectedMissionLoader")->AddComponent<SelectedMissionLoader>();
    Settle();
    ASSERT_TRUE(Loader().IsLoaded());
    // Ends the runtime inside the test. TearDown's own reset then finds an empty pointer and does
    // nothing.
    runtime.reset();
    EXPECT_FALSE(MissionSelectManager::HasSelection());
}

TEST_F(MissionLoaderTest, ASelectedLoaderDestroyedMidLoadUnloadsWhenTheLoadEnds) {
    MissionSelectManager::Select(mission);
    auto* loaderObject = Make("SelectedMissionLoader");
    loaderObject->AddComponent<SelectedMissionLoader>()->loadOnSelect = false;
    // The load is already under way although no frame has passed since the component was added.
    ASSERT_TRUE(Loader().IsLoading());
    // Destroying the component does not cancel the load. It runs to its end and is then followed
    // by an unload, hence all four entries.
    Object::Destroy(loaderObject);
    Step();
    Settle();
    EXPECT_EQ(events, LoadedAndUnloaded);
    EXPECT_FALSE(Loader().IsLoaded());
    EXPECT_EQ(LoadedCopies(), 0);
}

} // namespace
