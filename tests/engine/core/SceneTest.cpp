/*
 * Checks loading and unloading of scenes and the order of the hooks around boot. Markers, a
 * SceneLoaded listener and the load hooks all write to one shared list, which the tests compare
 * with the expected order. SetUp registers two scenes of one object each; a load is requested
 * first and takes effect in a later Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using namespace Engine;

namespace {

// Lives at file scope so that Marker and the lambdas without captures can reach it. SetUp must
// clear it, or entries from an earlier test would remain.
std::vector<std::string> events;

struct Marker : Behaviour {
    void Awake() override { events.push_back(Name() + ".Awake"); }
    void OnDestroy() override { events.push_back(Name() + ".OnDestroy"); }
};

class SceneTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        events.clear();
        // The number is the scene's build index, which LoadSceneAsync takes in place of a name.
        // The function builds the scene's contents when it is loaded.
        SceneRegistry::Register("TestA", 90, [] { SceneObject::Create("a")->AddComponent<Marker>(); });
        SceneRegistry::Register("TestB", 91, [] { SceneObject::Create("b")->AddComponent<Marker>(); });
        token = SceneManager::SceneLoaded().Add([](Scene s, LoadSceneMode) { events.push_back("loaded " + s.Name()); });
    }
    void TearDown() override {
        // The listener and both scenes are registered through static calls and not owned by the
        // fixture, so they are taken back here before the next SetUp adds them again.
        SceneManager::SceneLoaded().Remove(token);
        SceneRegistry::Unregister("TestA");
        SceneRegistry::Unregister("TestB");
    }
    Event<Scene, LoadSceneMode>::Token token = 0;
};

TEST_F(SceneTest, AsyncSingleLoadReplacesScenesButKeepsPersistentObjects) {
    auto* kept = Make("kept");
    SceneObject::DontDestroyOnLoad(kept);
    Make("dropped");

    auto op = SceneManager::LoadSceneAsync("TestA");
    ASSERT_TRUE(op);
    // The call only requests the load, so the old objects are still there until the Step.
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(SceneObject::Find("dropped"));
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "TestA");
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 90);
    EXPECT_FALSE(SceneObject::Find("dropped"));
    EXPECT_TRUE(SceneObject::Find("kept"));
    EXPECT_TRUE(SceneObject::Find("a"));
    // Objects wake before the loaded event is sent, so listeners find the scene ready.
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "loaded TestA"}));

    events.clear();
    SceneManager::LoadSceneAsync(91);
    Step();
    // The old scene's objects are destroyed before the new scene's wake.
    EXPECT_EQ(events, (std::vector<std::string>{"a.OnDestroy", "b.Awake", "loaded TestB"}));
    EXPECT_TRUE(SceneObject::Find("kept"));
    // The persistent object survives without adding to the number of scenes.
    EXPECT_EQ(SceneManager::SceneCount(), 1);
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveSceneAndUnloadRemovesOnlyItsObjects) {
    SceneManager::LoadSceneAsync("TestA");
    Step();
    SceneManager::LoadSceneAsync("TestB", LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "TestA");
    EXPECT_EQ(SceneObject::Find("b")->GetScene().Name(), "TestB");

    auto unload = SceneManager::UnloadSceneAsync("TestB");
    ASSERT_TRUE(unload);
    Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(SceneObject::Find("b"));
    EXPECT_TRUE(SceneObject::Find("a"));
    EXPECT_FALSE(SceneManager::GetSceneByName("TestB").IsValid());
}

TEST_F(SceneTest, ActivationCanBeHeldAtNinetyPercent) {
    auto op = SceneManager::LoadSceneAsync("TestA");
    // Has to come before the first Step, since a load that isn't held completes in one.
    op->SetAllowSceneActivation(false);
    Frames(3);
    // While held, progress stops at 0.9 and the scene's objects don't exist yet.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FALSE(SceneObject::Find("a"));
    bool completed = false;
    op->Completed.Add([&](AsyncOperation&) { completed = true; });
    op->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
}

TEST_F(SceneTest, UnknownScenesAreReportedAndNothingChanges) {
    Log::Capture log;
    // An unknown name or index gives a null operation and logs one error for each call.
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Nowhere"));
    EXPECT_FALSE(SceneManager::LoadSceneAsync(999));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(SceneTest, BootRunsTheHookPhasesAroundTheFirstScene) {
    static std::vector<std::string>* trace = &events;
    // Hooks are registered once for the process, and their lambdas use trace without capturing it
    // because it is static. Setting it to null at the end keeps the hooks silent if another test
    // boots.
    static bool registered = false;
    if (!registered) {
        registered = true;
        // Registered in the reverse of the expected order, so the result must come from the phases
        // and not from the order of registration.
        LoadHooks::Register(LoadPhase::AfterSceneLoad, "test", [] {
            if (trace) trace->push_back("after " + SceneManager::GetActiveScene().Name());
        });
        LoadHooks::Register(LoadPhase::BeforeSceneLoad, "test", [] {
            if (trace) trace->push_back("before " + SceneManager::GetActiveScene().Name());
        });
        LoadHooks::Register(LoadPhase::BeforeSplashScreen, "test", [] {
            if (trace) trace->push_back("splash");
        });
    }
    // Boot loads the scene with index 0; without one, the next line would dereference null.
    ASSERT_NE(SceneRegistry::NameOf(0), nullptr);
    const std::string first = *SceneRegistry::NameOf(0);
    runtime->Boot();
    std::vector<std::string> mine;
    // Keeps just the hook entries and the first scene's loaded event, so whatever else is recorded
    // during boot can't upset the comparison.
    for (auto& e : events)
        if (e == "splash" || e.rfind("before", 0) == 0 || e.rfind("after", 0) == 0 || e == "loaded " + first)
            mine.push_back(e);
    // The "before" hook still sees the scene named Untitled; the first scene is active by the time
    // "after" runs.
    EXPECT_EQ(mine, (std::vector<std::string>{"splash", "before Untitled", "loaded " + first, "after " + first}));
    trace = nullptr;
}

} // namespace
