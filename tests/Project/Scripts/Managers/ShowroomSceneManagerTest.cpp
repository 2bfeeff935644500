/*
 * Checks the start mode that tells the showroom which part to open, and the order of work in
 * GameManager::LoadShowroom. The mode is static: it is set before a load, survives the scene
 * change and is reset by Init, which the boot also triggers. LoadShowroom continues a paused game,
 * sets the mode and starts the load, unless a load is already running.
 */
#include <gtest/gtest.h>

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Managers/SceneLoadManager.h"
#include "Project/Scripts/Managers/ShowroomSceneManager.h"
#include "TestSupport/RuntimeTest.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace Project {
namespace {

using Mode = ShowroomSceneManager::ShowroomMode;

class ShowroomSceneManagerTest : public TestSupport::RuntimeTest {
protected:
    // Puts the static start mode back to the main menu for the next test.
    void TearDown() override { ShowroomSceneManager::Init(); }
};

TEST_F(ShowroomSceneManagerTest, AStartModeOutsideTheEnumReadsAsTheMainMenu) {
    // The two casts give values on either side of the enum, one too large and one negative, so
    // both ends of the range check are used.
    const struct {
        Mode set;
        Mode read;
    } cases[] = {{Mode::Tuning, Mode::Tuning}, {Mode::Showroom, Mode::Showroom}, {static_cast<Mode>(7), Mode::MainMenu},
                 {static_cast<Mode>(-1), Mode::MainMenu}};
    for (const auto& c : cases) {
        ShowroomSceneManager::SetStartMode(c.set);
        EXPECT_EQ(ShowroomSceneManager::StartMode(), c.read) << static_cast<int>(c.set);
    }
}

TEST_F(ShowroomSceneManagerTest, TheBootSetsTheMainMenuAndLoadShowroomResumesBeforeItLoads) {
    // Set to something other than the main menu, so that the boot itself has to reset it.
    ShowroomSceneManager::SetStartMode(Mode::Tuning);
    runtime->Boot();
    EXPECT_EQ(ShowroomSceneManager::StartMode(), Mode::MainMenu) << "the after-first-scene hook";
    ASSERT_TRUE(runtime->RunUntil([] {
        return Engine::SceneManager::GetActiveScene().Name() == "ShowroomScene" && !SceneLoadManager::Instance()->IsLoading();
    }));

    Engine::Time::SetTimeScale(0.5f);
    GameManager::PauseGame();
    GameManager::LoadShowroom(Mode::Tuning);
    EXPECT_FALSE(GameManager::IsGamePaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
    EXPECT_EQ(ShowroomSceneManager::StartMode(), Mode::Tuning);
    ASSERT_TRUE(SceneLoadManager::Instance()->IsLoading());

    // Asks for a different mode while the first load runs. Taking it over at once would change
    // what the running load opens.
    GameManager::LoadShowroom(Mode::Showroom);
    EXPECT_EQ(ShowroomSceneManager::StartMode(), Mode::Tuning) << "a load already runs: nothing changes";
}

TEST_F(ShowroomSceneManagerTest, AShowroomWithoutASpawnerOpensNoScreen) {
    Make("Game")->AddComponent<GameManager>();
    Make("Showroom")->AddComponent<ShowroomSceneManager>();
    Engine::Log::Capture log;
    // Two seconds leave room for a delayed opening of a screen, so the null viewport is not just a
    // matter of looking too early.
    runtime->RunFor(2.f);
    EXPECT_EQ(NorvixGames::VixGUI::ViewportManager::CurrentViewport(), nullptr);
    EXPECT_FALSE(log.Contains("is not registered"));
}

} // namespace
} // namespace Project
