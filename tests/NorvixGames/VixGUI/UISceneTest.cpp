/*
 * Checks that the interface built at start-up outlives scene loads and that its loading screen
 * follows the viewport. The test registers a tiny scene of its own and counts how often it loads,
 * so survival is judged only after a load that really took place. The same loading screen is then
 * opened, waited for and cleared again.
 */
#include <gtest/gtest.h>

#include "NorvixGames/VixGUI/LoadingScreen.h"
#include "NorvixGames/VixGUI/Localization/LocalizationMenuScreen.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {
namespace {

class UISceneTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        Engine::SceneRegistry::Register("VixGUINextScene", 95, [] { Engine::SceneObject::Create("Next"); });
        // The token is kept for TearDown: the listener captures this fixture, while the event
        // outlives it.
        token = Engine::SceneManager::SceneLoaded().Add([this](Engine::Scene scene, Engine::LoadSceneMode mode) {
            // Only a single-mode load counts, because an additive one would leave the other scenes
            // in place and prove nothing about survival.
            if (scene.Name() == "VixGUINextScene" && mode == Engine::LoadSceneMode::Single) ++nextLoads;
        });
    }
    void TearDown() override {
        Engine::SceneManager::SceneLoaded().Remove(token);
        Engine::SceneRegistry::Unregister("VixGUINextScene");
    }

    Engine::Event<Engine::Scene, Engine::LoadSceneMode>::Token token = 0;
    int nextLoads = 0;
};

TEST_F(UISceneTest, StartUpBuildsTheInterfaceFromUISceneAndKeepsItAcrossSceneLoads) {
    runtime->Boot();

    auto* root = Engine::SceneObject::Find("User Interface");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetScene(), Engine::SceneManager::DontDestroyOnLoadScene());
    // The interface's own scene is gone by now; its root lives on in the scene that loads do not
    // clear.
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName(ViewportManager::UI_SCENE_NAME).IsValid());
    ASSERT_TRUE(ViewportManager::HasScreen<LoadingScreen>());
    auto* loading = ViewportManager::GetScreen<LoadingScreen>();
    EXPECT_TRUE(loading->GetSceneObject()->IsChildOf(root));

    // Whatever the first scenes go on to load, the interface stays.
    Engine::Ref<Engine::SceneObject> kept(root);
    Engine::Ref<LoadingScreen> keptScreen(loading);
    Engine::SceneManager::LoadScene("VixGUINextScene");
    runtime->RunFor(1.f);
    ASSERT_EQ(nextLoads, 1);
    // The references show whether both objects are still alive. `loading` is used again below, so
    // the test must stop here if it is not.
    ASSERT_TRUE(kept && keptScreen);
    EXPECT_EQ(Engine::SceneObject::Find("User Interface"), root);
    ASSERT_GE(ViewportManager::AllScreens().size(), 2u) << "the loading screen and the language menu first";
    EXPECT_EQ(ViewportManager::AllScreens()[0].Get(), loading);
    EXPECT_TRUE(ViewportManager::HasScreen<NorvixGames::VixGUI::LocalizationMenuScreen>());

    // Opened the way the scene loader opens it: its show switches the content on and can be
    // waited for; its hide switches the content off again.
    auto* content = loading->GetSceneObject()->FindChild("Content");
    ASSERT_NE(content, nullptr);
    ViewportManager::ChangeViewport(Viewport::Create<LoadingScreen>(0), true);
    // Loaded as soon as the viewport changes, before the show animation has run.
    EXPECT_TRUE(loading->IsLoaded());
    bool shown = false;
    auto wait = [](bool* flag) -> Engine::Routine {
        co_await ViewportManager::WaitViewportAnimationsComplete();
        *flag = true;
    };
    runtime->StartRoutine(wait(&shown));
    // Gives up after two seconds, so a wait that never ends fails the test instead of hanging it.
    EXPECT_TRUE(runtime->RunUntil([&] { return shown; }, 2.f));
    EXPECT_TRUE(content->ActiveSelf());

    ViewportManager::ClearViewport();
    runtime->RunFor(0.5f);
    EXPECT_FALSE(content->ActiveSelf());
}

} // namespace
} // namespace NorvixGames::VixGUI
