/*
 * Boots the game, opens the language menu and sends a press and a release to the event system at a
 * button's place on the screen. Nothing names the button to the event system, so the click takes
 * effect only if the position leads to it.
 */
#include <gtest/gtest.h>

#include <array>

#include "NorvixGames/VixGUI/Localization/LocalizationMenuScreen.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/SceneObject.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace NorvixGames::VixGUI {
namespace {

class UIScenePointerTest : public TestSupport::RuntimeTest {
protected:
    // The menu must already exist, as it is looked up by name. Corners 0 and 2 lie opposite each
    // other, so their midpoint is the centre.
    static Engine::Vector2 CentreOf(const std::string& path) {
        auto* object = Engine::SceneObject::Find("LocalizationMenuScreen")->FindChild(path);
        std::array<Engine::Vector3, 4> corners;
        dynamic_cast<Engine::RectTransform*>(object->GetTransform())->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
};

TEST_F(UIScenePointerTest, ALanguageButtonOfTheInterfaceSceneAnswersAClickAtItsScreenPosition) {
    runtime->Boot();
    // Start-up shows the loading screen while the first scene loads.
    runtime->RunFor(5.f);
    auto* events = Engine::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    ViewportManager::ChangeViewport(Viewport::Create<LocalizationMenuScreen>(0), true);
    runtime->RunFor(0.5f);

    Engine::Vector2 german = CentreOf("Content/Language de");
    // Press and release share pointer and position, which makes them a click.
    events->PointerDown(1, german);
    events->PointerUp(1, german);
    EXPECT_EQ(Engine::LocalizationSettings::Instance().SelectedLocale()->Identifier.Code, "de");
}

} // namespace
} // namespace NorvixGames::VixGUI
