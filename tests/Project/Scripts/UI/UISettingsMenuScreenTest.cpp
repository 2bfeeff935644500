/*
 * Checks that a settings screen whose controls menu index lies beyond its panels logs an error and
 * leaves every tab in place.
 */
#include <gtest/gtest.h>

#include "Project/Scripts/UI/Screens/UISettingsMenuScreen.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/TabbedPanelManager.h"
#include "engine/ui/UI.h"

namespace Project {
namespace {

class UISettingsMenuScreenTest : public TestSupport::RuntimeTest {};

TEST_F(UISettingsMenuScreenTest, AControlsMenuIndexOutsideThePanelsLogsAndRemovesNothing) {
    auto& rt = Engine::Runtime::Current();
    rt.SuspendAwakeForTest();
    auto* object = Engine::UI::CreateCanvas("Settings")->GetSceneObject();
    auto* screen = object->AddComponent<UISettingsMenuScreen>();
    auto* manager = object->AddComponent<Engine::TabbedPanelManager>();
    // Two panels make 0 and 1 the valid indices, so the 2 set below is the first one past the end.
    for (const char* name : {"A", "B"})
        manager->panels.push_back({Make(name, object), Make(std::string("Tab ") + name, object)->AddComponent<Engine::Button>()});
    screen->panelManager = manager;
    screen->controlsMenuIndex = 2;
    rt.ResumeAwakeForTest();

    // The capture has to be open before the step, since the screen examines its index in that
    // first frame and not while waking.
    Engine::Log::Capture log;
    Step();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "controls menu index 2"));
    EXPECT_EQ(manager->Panels().size(), 2u);
    EXPECT_TRUE(object->FindChild("Tab B")->ActiveSelf());
}

} // namespace
} // namespace Project
