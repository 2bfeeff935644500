/*
 * Boots the whole game without a display and checks how the scene loader brings up scenes, keeps
 * its loading screen and refuses overlapping loads. Boot runs before each test, so the tests first
 * run the runtime until the boot's own loading has come to an end.
 */
#include <gtest/gtest.h>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/VixGUI/LoadingScreen.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "Project/Scripts/Managers/SceneLoadManager.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/SceneManager.h"

using namespace Engine;
using NorvixGames::VixGUI::LoadingScreen;
using NorvixGames::VixGUI::ViewportManager;
using Project::SceneLoadManager;

namespace {

class SceneLoadManagerTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override { runtime->Boot(); }
    // Dereferences the instance, so it may be called only after Boot has created the loader.
    SceneLoadManager& Loader() { return *SceneLoadManager::Instance(); }
};

TEST_F(SceneLoadManagerTest, AHeadlessBootReachesBuildSceneOneWithCreditAtItsInitialValue) {
    ASSERT_NE(SceneLoadManager::Instance(), nullptr);
    EXPECT_TRUE(ViewportManager::HasScreen<LoadingScreen>());
    ASSERT_TRUE(runtime->RunUntil([] { return SceneManager::GetActiveScene().BuildIndex() == 1; }, 10.f));
    EXPECT_TRUE(ViewportManager::GetScreen<LoadingScreen>()->IsLoaded()) << "the next scene's first screen replaces it";
    ASSERT_TRUE(runtime->RunUntil([this] { return !Loader().IsLoading(); }, 10.f));
    auto* credit = NorvixGames::CurrencySystem::GameCurrencySettings::Currencies().at(0);
    EXPECT_FLOAT_EQ(credit->Value(), credit->initialValue);
    // The loader must sit outside the scenes it replaces, or a scene change would destroy it
    // halfway through.
    EXPECT_EQ(SceneLoadManager::Instance()->GetSceneObject()->GetScene(), SceneManager::DontDestroyOnLoadScene());
}

TEST_F(SceneLoadManagerTest, OneLoadAtATimeAndLoadingEndsAfterTheScreenAndEveryOperation) {
    // Build scene 1 goes straight on to the showroom, where the boot comes to rest.
    ASSERT_TRUE(runtime->RunUntil(
        [this] { return SceneManager::GetActiveScene().Name() == "ShowroomScene" && !Loader().IsLoading(); }));
    auto held = SceneManager::LoadSceneAsync("ShowroomScene");
    // An operation that may not activate cannot finish, which keeps the loader busy for as long as
    // the test needs.
    held->SetAllowSceneActivation(false);
    Loader().LoadScenes({held});
    EXPECT_TRUE(Loader().IsLoading());
    EXPECT_EQ(Loader().LoadScene("MainScene"), nullptr) << "refused while loading: no second load is started";
    // The loader ignores this list, but the operation inside it was already started by
    // SceneManager and runs regardless.
    Loader().LoadScenes({SceneManager::LoadSceneAsync("MainScene")});

    runtime->RunFor(2.f);
    EXPECT_TRUE(Loader().IsLoading()) << "waits for every handed-in operation";
    // The viewport on show still has its single screen; the refused calls added none.
    EXPECT_EQ(ViewportManager::CurrentViewport()->Screens().size(), 1u);
    held->SetAllowSceneActivation(true);
    ASSERT_TRUE(runtime->RunUntil([this] { return !Loader().IsLoading(); }));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "MainScene") << "the ignored caller's own operation still ran";
}

TEST_F(SceneLoadManagerTest, WaitLoadingWhileIdleFinishesAtItsFirstTest) {
    // The boot must be over, or the wait below would really have to wait.
    ASSERT_TRUE(runtime->RunUntil([this] { return !Loader().IsLoading(); }));
    struct Waiter : Behaviour {
        bool done = false;
        Routine Run() {
            co_await SceneLoadManager::Instance()->WaitLoading();
            done = true;
        }
    };
    auto* waiter = Make("w")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Run());
    // No frame has run since the start, so the wait must have finished within StartCoroutine.
    EXPECT_TRUE(waiter->done);
}

} // namespace
