/*
 * Follows the start of the game from the consent dialogs into the scenes behind them. A first boot
 * shows the terms and goes on to build scene 1. Leaving the consent step later has to continue a
 * paused game and hand the scene change to SceneLoadManager.
 */
#include <gtest/gtest.h>

#include "NorvixGames/Monetization/PrivacyManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Managers/PrivacySceneFlow.h"
#include "Project/Scripts/Managers/SceneLoadManager.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/ConsentDialogService.h"

using namespace Engine;

namespace {

class PrivacySceneFlowTest : public TestSupport::RuntimeTest {
protected:
    // The time scale is global, so a test that stops while the game is paused would slow down or
    // freeze later ones.
    void TearDown() override { Time::SetTimeScale(1.f); }
};

TEST_F(PrivacySceneFlowTest, AFirstBootShowsTheTermsThenTheLoaderReachesBuildSceneOne) {
    runtime->Boot();
    ASSERT_TRUE(runtime->RunUntil([] { return SceneManager::GetActiveScene().BuildIndex() == 1; }, 10.f));
    auto& shown = ConsentDialogService::Get().ShownDialogs();
    ASSERT_EQ(shown.size(), 1u) << "outside the rules' area only the terms are asked";
    EXPECT_EQ(shown[0].Kind(), ConsentDialogKind::TermsOfService);
    EXPECT_NE(NorvixGames::Monetization::PrivacyManager::Instance(), nullptr);
}

TEST_F(PrivacySceneFlowTest, AConsentDialogClosingOverAPausedGameContinuesItAndGoesThroughTheLoader) {
    runtime->Boot();
    // Fetched once and used across the scene changes below, which relies on the loader outliving
    // each of them.
    auto* loader = Project::SceneLoadManager::Instance();
    // Build scene 1 goes on to the showroom, where the boot comes to rest.
    ASSERT_TRUE(runtime->RunUntil(
        [&] { return SceneManager::GetActiveScene().Name() == "ShowroomScene" && !loader->IsLoading(); }, 10.f));
    Project::GameManager::PauseGame();
    ASSERT_TRUE(Project::GameManager::IsGamePaused());
    // Calls the step after the dialog directly, without showing one. The checks follow with no
    // frame in between, so continuing and starting the load have to happen within this call.
    NorvixGames::Monetization::PrivacyManager::LoadNextScene();
    EXPECT_FALSE(Project::GameManager::IsGamePaused());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.f);
    EXPECT_TRUE(loader->IsLoading());
}

} // namespace
