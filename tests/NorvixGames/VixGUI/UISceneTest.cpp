#include <gtest/gtest.h>

#include "NorvixGames/VixGUI/LoadingScreen.h"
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
    }
    void TearDown() override { Engine::SceneRegistry::Unregister("VixGUINextScene"); }
};

TEST_F(UISceneTest, StartUpBuildsTheInterfaceFromUISceneAndKeepsItAcrossSceneLoads) {
    runtime->Boot();

    auto* root = Engine::SceneObject::Find("User Interface");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetScene(), Engine::SceneManager::DontDestroyOnLoadScene());
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName(ViewportManager::UI_SCENE_NAME).IsValid());
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().BuildIndex(), 0);
    ASSERT_TRUE(ViewportManager::HasScreen<LoadingScreen>());
    auto* loading = ViewportManager::GetScreen<LoadingScreen>();
    EXPECT_TRUE(loading->GetSceneObject()->IsChildOf(root));
    EXPECT_FALSE(loading->IsLoaded());
    auto* content = loading->GetSceneObject()->FindChild("Content");
    ASSERT_NE(content, nullptr);
    runtime->RunFor(0.5f);
    EXPECT_FALSE(content->ActiveSelf()) << "the hidden look switches the content off";

    Engine::SceneManager::LoadScene("VixGUINextScene");
    Step();
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().Name(), "VixGUINextScene");
    ASSERT_EQ(ViewportManager::AllScreens().size(), 1u);
    EXPECT_EQ(ViewportManager::AllScreens()[0].Get(), loading);

    // The way the scene loader opens it: shown, and its show animation can be waited for.
    ViewportManager::ChangeViewport(Viewport::Create<LoadingScreen>(0), true);
    EXPECT_TRUE(loading->IsLoaded());
    bool shown = false;
    auto wait = [](bool* flag) -> Engine::Routine {
        co_await ViewportManager::WaitViewportAnimationsComplete();
        *flag = true;
    };
    runtime->StartRoutine(wait(&shown));
    EXPECT_TRUE(runtime->RunUntil([&] { return shown; }, 2.f));
    EXPECT_FALSE(loading->IsAnimating());
    EXPECT_TRUE(content->ActiveSelf());
}

} // namespace
} // namespace NorvixGames::VixGUI
