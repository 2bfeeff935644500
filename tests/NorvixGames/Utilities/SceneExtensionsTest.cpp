/*
 * Follows the number reported for a scene's loading state through a load and an unload. The scene
 * is registered with a builder that samples the state while it is still running.
 */
#include <gtest/gtest.h>

#include "NorvixGames/Utilities/SceneExtensions.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/SceneManager.h"

using namespace Engine;
using NorvixGames::Utilities::SceneExtensions;

namespace {

class SceneExtensionsTest : public TestSupport::RuntimeTest {
protected:
    // The registered builder captures the test's locals by reference, so the entry must not
    // outlive the case.
    void TearDown() override { SceneRegistry::Unregister("LoadingStateScene"); }
};

TEST_F(SceneExtensionsTest, LoadingStateFollowsTheScenesLife) {
    int whileBuilding = -1;
    Scene built;
    SceneRegistry::Register("LoadingStateScene", 7, [&] {
        built = Make("Thing")->GetScene();
        whileBuilding = SceneExtensions::GetLoadingState(built);
    });
    SceneManager::LoadScene("LoadingStateScene");
    Step();

    // The state is 1 inside the builder, 2 once loading is done, and 0 both after the unload and
    // for a default Scene.
    EXPECT_EQ(whileBuilding, 1);
    EXPECT_EQ(SceneExtensions::GetLoadingState(built), 2);
    SceneManager::UnloadSceneAsync(built);
    Step();
    EXPECT_EQ(SceneExtensions::GetLoadingState(built), 0);
    EXPECT_EQ(SceneExtensions::GetLoadingState(Scene()), 0);
}

} // namespace
