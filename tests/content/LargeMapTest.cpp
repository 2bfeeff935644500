/*
 * Plays through the large map as a user would: opening it from the minimap or a key, closing it,
 * panning, zooming and reading the legend. The fixture boots the game, loads the map scene and
 * waits for the play screen, so that the HUD is in place before any input. Input goes through the
 * event system or TouchInput, and results are read from NavigationHud, LargeMap and its camera.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "NorvixGames/MinimapSystem/LargeMap.h"
#include "NorvixGames/MinimapSystem/LargeMapCamera.h"
#include "NorvixGames/MinimapSystem/MinimapMarkTableItem.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "ScreensTestSupport.h"
#include "content/Scenes/MapNavigation.h"
#include "content/Scenes/MapScene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ContentTesting {
namespace {

using namespace Project;
using NorvixGames::MinimapSystem::LargeMap;
using Content::NavigationHud;

// The booted game on the map behind the play screen, with the navigation HUD over it.
class LargeMapTest : public ScreensTest {
protected:
    // The tutorial record has to be in the database before the game boots, which is why it is not
    // set in SetUp after the base call.
    void BeforeBoot() override {
        NorvixGames::QuickDatabase::QuickDB::Set(GameManager::TutorialKey, GameManager::TutorialData{true});
    }
    void SetUp() override {
        ScreensTest::SetUp();
        Engine::SceneManager::LoadScene(Content::MapScene::Name);
        ASSERT_TRUE(runtime->RunUntil([] { return CurrentScreen() == "UIPlayMenuScreen"; }, 10.f));
        Settle();
    }
    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle: (100, 50) and (300,
    // 150) give (200, 100).
    static Engine::Vector2 Centre(Engine::SceneObject* object) {
        std::array<Engine::Vector3, 4> corners;
        dynamic_cast<Engine::RectTransform*>(object->GetTransform())->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    // Takes a slash-separated path below the HUD canvas and looks it up afresh on each call.
    static Engine::SceneObject* Hud(const std::string& path) {
        return Engine::SceneObject::Find(NavigationHud::CanvasName)->FindChild(path);
    }
    // Goes through the event system, so the object must really be reachable at its centre;
    // pressing and releasing at one point makes it a tap and not a drag.
    void Tap(Engine::SceneObject* object) {
        auto at = Centre(object);
        Engine::EventSystem::Current()->PointerDown(4, at);
        Engine::EventSystem::Current()->PointerUp(4, at);
        Settle();
    }
    void PressInput(const char* name) {
        Engine::TouchInput::PressButton(name);
        // The button stays down for one frame, so that code polling input sees the press before
        // the release.
        Step();
        Engine::TouchInput::ReleaseButton(name);
        Settle();
    }
};

TEST_F(LargeMapTest, TheMinimapOpensTheLargeMapOverThePlayScreenAndItsCloseButtonBringsItBack) {
    Tap(Hud("Minimap"));
    EXPECT_TRUE(NavigationHud::IsLargeMapOpen());
    EXPECT_TRUE(LargeMap::IsLargeMapCameraActive());
    EXPECT_EQ(CurrentScreen(), "(none)") << "the play screen gives way";
    Tap(Hud("LargeMapPanel/Close"));
    EXPECT_FALSE(NavigationHud::IsLargeMapOpen());
    EXPECT_FALSE(LargeMap::IsLargeMapCameraActive());
    EXPECT_EQ(CurrentScreen(), "UIPlayMenuScreen");
}

TEST_F(LargeMapTest, TheMapKeyAndTheBackKeyOpenAndCloseIt) {
    PressInput(NavigationHud::ToggleInput);
    EXPECT_TRUE(NavigationHud::IsLargeMapOpen());
    PressInput(NavigationHud::ToggleInput);
    EXPECT_FALSE(NavigationHud::IsLargeMapOpen());
    // The third press opens the map again, so that the back key has something to close.
    PressInput(NavigationHud::ToggleInput);
    BackKey();
    EXPECT_FALSE(NavigationHud::IsLargeMapOpen());
    EXPECT_EQ(CurrentScreen(), "UIPlayMenuScreen") << "the back key closes the map, it does not pause";
    EXPECT_FALSE(GameManager::IsGamePaused());
}

TEST_F(LargeMapTest, DragWheelAndKeysPanAndZoomTheMap) {
    PressInput(NavigationHud::ToggleInput);
    auto* camera = LargeMap::Camera();
    ASSERT_NE(camera, nullptr);
    // Both values are taken before any input, because the checks below compare against them and
    // not against fixed numbers.
    const auto start = camera->TargetPosition();
    const float distance = camera->TargetDistance();

    auto* events = Engine::EventSystem::Current();
    auto at = Centre(Hud("LargeMapPanel/LargeMapView"));
    events->PointerDown(5, at);
    // Ten moves of 10 add up to a drag of 100, with a frame after each move as in a real drag.
    for (int i = 1; i <= 10; ++i) {
        events->PointerMove(5, at + Engine::Vector2{10.f * i, 0.f});
        Step();
    }
    events->PointerUp(5, at + Engine::Vector2{100.f, 0.f});
    Step();
    // Content moving right means the camera's target moves left, so x has to fall.
    EXPECT_LT(camera->TargetPosition().x, start.x - 50.f) << "the content follows the finger to the right";

    events->Scroll(at, {0.f, 3.f});
    Step();
    EXPECT_LT(camera->TargetDistance(), distance) << "the wheel zooms in";
    const float zoomed = camera->TargetDistance();
    // A frame without wheel input would show a scroll value that is applied again.
    Step();
    EXPECT_EQ(camera->TargetDistance(), zoomed) << "a notch counts once";

    // The axis is negative for up, while the target's y must grow.
    Engine::TouchInput::SetAxis(NavigationHud::MoveYInput, -1.f);
    const float y = camera->TargetPosition().y;
    Frames(10);
    Engine::TouchInput::SetAxis(NavigationHud::MoveYInput, 0.f);
    EXPECT_GT(camera->TargetPosition().y, y) << "the up key moves the view north";
}

TEST_F(LargeMapTest, TheLegendListsEveryMapIconWithItsIconAndName) {
    PressInput(NavigationHud::ToggleInput);
    auto* rows = Hud("LargeMapPanel/Legend/Rows");
    ASSERT_NE(rows, nullptr);
    std::vector<std::string> names;
    for (auto* item : rows->GetComponentsInChildren<NorvixGames::MinimapSystem::MinimapMarkTableItem>()) {
        EXPECT_NE(item->iconImage->GetSprite(), nullptr);
        names.push_back(item->GetSceneObject()->GetComponentInChildren<Engine::Text>()->GetText());
    }
    // Row order does not matter, but the whole list is compared, so a missing, extra or doubled
    // entry fails.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Garage", "Start Point", "You", "Your Car"}));
}

} // namespace
} // namespace ContentTesting
