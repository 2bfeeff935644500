/*
 * Covers pausing, restarting, loading the showroom and the tutorial flag of GameManager. Pausing
 * stores the time scale, sets it to 0 and pauses the audio, and continuing undoes this. Restarting
 * continues the game first and then reloads the active scene through SceneLoadManager. The scene
 * tests boot the runtime and wait until the showroom is active and the loader is idle, as a load
 * still running would disturb the counts and checks that follow.
 */
#include <gtest/gtest.h>

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Managers/SceneLoadManager.h"
#include "Project/Scripts/Managers/ShowroomSceneManager.h"
#include "engine/core/SceneManager.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"

using namespace Engine;
using namespace Project;

namespace {

class GameManagerTest : public TestSupport::RuntimeTest {
protected:
    // The pause is static state. Continuing here keeps a test that ends paused from affecting the
    // next one, and does nothing if the game is not paused.
    void TearDown() override { GameManager::ContinueGame(); }
};

TEST_F(GameManagerTest, PauseIsOneLevelDeep) {
    Time::SetTimeScale(0.5f);
    GameManager::PauseGame();
    EXPECT_TRUE(GameManager::IsGamePaused());
    EXPECT_EQ(Time::TimeScale(), 0.f);
    EXPECT_TRUE(AudioListener::IsPaused());
    // The second pause must not store the current scale of 0 over the 0.5 kept by the first. A
    // single continue then ends both.
    GameManager::PauseGame();
    GameManager::ContinueGame();
    EXPECT_FALSE(GameManager::IsGamePaused());
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_FALSE(AudioListener::IsPaused());

    Time::SetTimeScale(2.f);
    GameManager::ContinueGame();
    EXPECT_EQ(Time::TimeScale(), 2.f) << "a second continue changes nothing";
}

TEST_F(GameManagerTest, ARestartContinuesTheGameAndReloadsTheActiveSceneByName) {
    runtime->Boot();
    ASSERT_TRUE(runtime->RunUntil([] {
        return SceneManager::GetActiveScene().Name() == "ShowroomScene" && !SceneLoadManager::Instance()->IsLoading();
    }));
    // Removes an object that the scene builds, so that finding it again later proves a real
    // reload.
    Object::Destroy(SceneObject::Find("Showroom"));
    Step();
    Time::SetTimeScale(0.75f);
    GameManager::PauseGame();
    GameManager::RestartGame();
    EXPECT_FALSE(GameManager::IsGamePaused());
    EXPECT_EQ(Time::TimeScale(), 0.75f);
    ASSERT_TRUE(runtime->RunUntil([] { return !SceneLoadManager::Instance()->IsLoading(); }));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "ShowroomScene");
    EXPECT_NE(SceneObject::Find("Showroom"), nullptr) << "the scene was built again";
}

TEST_F(GameManagerTest, AShowroomAskedForDuringALoadLoadsWhenThatLoadEnds) {
    runtime->Boot();
    ASSERT_TRUE(runtime->RunUntil([] {
        return SceneManager::GetActiveScene().Name() == "ShowroomScene" && !SceneLoadManager::Instance()->IsLoading();
    }));
    int loads = 0;
    // Counts finished loads from here on, after the boot. The expected 2 are the restart and the
    // showroom load that waited for it.
    const auto token = SceneManager::SceneLoaded().Add([&](Scene, LoadSceneMode) { ++loads; });
    GameManager::RestartGame();
    ASSERT_TRUE(SceneLoadManager::Instance()->IsLoading());
    ShowroomSceneManager::SetStartMode(ShowroomSceneManager::ShowroomMode::Tuning);
    GameManager::LoadShowroom(ShowroomSceneManager::ShowroomMode::MainMenu);
    ASSERT_TRUE(runtime->RunUntil([&] { return loads == 2 && !SceneLoadManager::Instance()->IsLoading(); }))
        << "loads seen: " << loads;
    // The handler refers to the local counter and has to be removed before that goes out of scope.
    SceneManager::SceneLoaded().Remove(token);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "ShowroomScene");
}

TEST_F(GameManagerTest, TutorialFlagIsStored) {
    auto* game = Make("Game")->AddComponent<GameManager>();
    EXPECT_FALSE(game->IsTutorialShowed());
    game->SetIsTutorialShowed(true);
    EXPECT_TRUE(game->IsTutorialShowed());
}

} // namespace
