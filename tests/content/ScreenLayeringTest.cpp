/*
 * Checks that an open menu keeps clicks and driving keys from the map or level beneath it, and
 * that they get through again once it closes. The fixtures load a scene, wait for How to Play to
 * appear over the play screen and leave it open or close it. The tests then send raw pointer,
 * button and key input and read the current screen, the car's speed or the mission objects to see
 * who received it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "NorvixGames/MissionSystem/MissionBehaviour.h"
#include "NorvixGames/VixGUI/LoadingScreen.h"
#include "NorvixGames/VixGUI/MultiSwitch/TextMultiSwitch.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Managers/SceneLoadManager.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/UI/Screens/UIDailySpinMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIGameLevelCompleteScreen.h"
#include "Project/Scripts/UI/Screens/UIPauseMenuScreen.h"
#include "Project/Scripts/UI/Screens/UISettingsMenuScreen.h"
#include "Project/Scripts/UI/Screens/UITutorialMenuScreen.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "ScreensTestSupport.h"
#include "content/Input/InputActions.h"
#include "content/Scenes/LevelScene.h"
#include "content/Scenes/MapNavigation.h"
#include "content/Scenes/MapScene.h"
#include "content/UI/MissionHud.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawer.h"

namespace ContentTesting {
namespace {

using namespace Project;
using NorvixGames::VixGUI::ViewportManager;

// Corners 0 and 2 are diagonally opposite, so their average is the centre wherever the pivot lies.
// The cast is unchecked: the object must have a RectTransform.
Engine::Vector2 CentreOf(Engine::SceneObject* object) {
    std::array<Engine::Vector3, 4> corners;
    static_cast<Engine::RectTransform*>(object->GetTransform())->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// The booted game on the map after a load from the showroom, How to Play of the first run open
// over the play screen.
class ScreenLayeringTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        LoadScene(Content::MapScene::Name);
    }

    void LoadScene(const std::string& name) {
        SceneLoadManager::Instance()->LoadScene(name);
        // A failed assertion here leaves just this helper, not the test that called it, so later
        // failures can follow from a scene that never got to How to Play.
        ASSERT_TRUE(runtime->RunUntil([] { return CurrentScreen() == "UITutorialMenuScreen"; }, 15.f));
        Settle();
    }
    void CloseHowToPlay() {
        Click("UITutorialMenuScreen", "Back");
        ASSERT_EQ(CurrentScreen(), "UIPlayMenuScreen");
    }
    void PressPause() {
        // The button is held for one step so that a frame sees it down. The same press opens the
        // pause menu from the play screen and closes it again.
        Engine::TouchInput::PressButton("Pause");
        Step();
        Engine::TouchInput::ReleaseButton("Pause");
        Settle();
    }
    // One press of a touch-input action, as a key or the controller gives it.
    void Press(const std::string& action) {
        Engine::TouchInput::PressButton(action);
        Step();
        Engine::TouchInput::ReleaseButton(action);
        // Two steps pass but no animation time, so a caller whose press changes the screen has to
        // call Settle itself.
        Step();
    }
    static void ClickAt(Engine::Vector2 at) {
        auto* events = Engine::EventSystem::Current();
        // Unlike Click, this aims at a position and not at an object, so the event system decides
        // what is hit, and it neither fails on a miss nor waits afterwards.
        events->PointerDown(3, at);
        events->PointerUp(3, at);
    }
    static Engine::Vector2 MissionSelect() {
        using Content::MissionHud;
        return {MissionHud::RowCenterX(), MissionHud::RowCenterY(MissionHud::Row::Select)};
    }
    static bool MissionStarted() {
        return Engine::SceneObject::FindObjectOfType<NorvixGames::MissionSystem::MissionBehaviour>() != nullptr;
    }
    static Engine::Canvas* CanvasNamed(const char* name) {
        auto* object = Engine::SceneObject::Find(name);
        return object ? object->GetComponent<Engine::Canvas>() : nullptr;
    }
    static int DrawIndex(const Engine::Canvas* canvas) {
        auto order = Engine::CanvasDrawer::DrawOrder();
        // A canvas that is not in the draw order gets the order's size, one past the last index.
        // Otherwise a larger index means drawn later, on top.
        return static_cast<int>(std::find(order.begin(), order.end(), canvas) - order.begin());
    }
    // The sign is dropped, so rolling backwards counts as movement too.
    static float CarSpeed() { return std::abs(GameManager::PlayerVehicle()->Speed()); }
};

TEST_F(ScreenLayeringTest, EveryMenuOverTheMapDrawsAndTakesTheHitsAboveTheHud) {
    auto* navigation = CanvasNamed(Content::NavigationHud::CanvasName);
    auto* missions = CanvasNamed(Content::MissionHud::CanvasName);
    ASSERT_TRUE(navigation && missions);
    // The points are taken once, before the other menus open, and are then tried against each menu
    // in turn.
    const auto hudPoints = {CentreOf(navigation->GetSceneObject()->FindChild("Minimap")),
                            CentreOf(navigation->GetSceneObject()->FindChild("CompassStrip")), MissionSelect()};
    auto check = [&](NorvixGames::VixGUI::UIScreen* screen) {
        SCOPED_TRACE(screen->Name());
        EXPECT_GT(DrawIndex(screen->GetCanvas()), DrawIndex(navigation));
        EXPECT_GT(DrawIndex(screen->GetCanvas()), DrawIndex(missions));
        for (Engine::Vector2 at : hudPoints) {
            auto* hit = Engine::EventSystem::Raycast(at);
            // Hitting nothing is accepted as well, as the HUD gets no click then either. The
            // message reads the hit's name, which is fine because it is built on failure alone,
            // when hit is not null.
            EXPECT_TRUE(!hit || hit->IsChildOf(screen->GetSceneObject()))
                << hit->Name() << " at " << at.x << ", " << at.y;
        }
    };
    check(ViewportManager::GetScreen<UITutorialMenuScreen>());
    Open<UIPauseMenuScreen>();
    check(ViewportManager::GetScreen<UIPauseMenuScreen>());
    Open<UISettingsMenuScreen>();
    check(ViewportManager::GetScreen<UISettingsMenuScreen>());
    Open<UIDailySpinMenuScreen>();
    check(ViewportManager::GetScreen<UIDailySpinMenuScreen>());
    Open<NorvixGames::VixGUI::LoadingScreen>();
    check(ViewportManager::GetScreen<NorvixGames::VixGUI::LoadingScreen>());
}

TEST_F(ScreenLayeringTest, TheMissionButtonTakesNoClickUnderHowToPlayOrThePauseMenuAndWorksOnceTheyClose) {
    ClickAt(MissionSelect());
    // The second of waiting gives a wrongly accepted click time to create its mission, which the
    // last check of this test allows up to five seconds for.
    runtime->RunFor(1.f);
    EXPECT_FALSE(MissionStarted()) << "under How to Play";

    CloseHowToPlay();
    PressPause();
    ASSERT_EQ(CurrentScreen(), "UIPauseMenuScreen");
    ClickAt(MissionSelect());
    runtime->RunFor(1.f);
    EXPECT_FALSE(MissionStarted()) << "under the pause menu";

    // The second press closes the pause menu, so the last click meets the play screen at the very
    // point that was blocked twice.
    PressPause();
    ASSERT_EQ(CurrentScreen(), "UIPlayMenuScreen");
    ClickAt(MissionSelect());
    EXPECT_TRUE(runtime->RunUntil(MissionStarted, 5.f));
}

TEST_F(ScreenLayeringTest, TheCarTakesNoKeysUnderHowToPlayOrTheLevelCompleteScreenAndDrivesOnceTheyClose) {
    Content::InputActions::LoadBindings().Apply();
    // The player is put in the driver's seat first, so that a car standing still under How to Play
    // is down to the menu and not to an empty seat.
    GameManager::PlayerVehicle()->ForceSetDriver(GameManager::Player());
    Step();
    // W stays down until the end of the test. The car has to start moving when How to Play closes,
    // without a new key press.
    Engine::Input::SetKey(Engine::KeyCode::W, true);
    runtime->RunFor(1.5f);
    EXPECT_LT(CarSpeed(), 1.f) << "under How to Play";

    CloseHowToPlay();
    runtime->RunFor(1.5f);
    EXPECT_GT(CarSpeed(), 3.f) << "the play screen lets the keys through";

    Open<UIGameLevelCompleteScreen>();
    // The car is already rolling, so the test can't ask for a standstill. It compares with the
    // speed at this moment and allows 0.5 more: from 6, anything up to 6.5 passes, while continued
    // acceleration should exceed it.
    const float before = CarSpeed();
    runtime->RunFor(1.5f);
    EXPECT_LE(CarSpeed(), before + 0.5f) << "under the level-complete screen the car only coasts";
    Engine::Input::SetKey(Engine::KeyCode::W, false);
}

TEST_F(ScreenLayeringTest, ThePauseMenuAndItsSettingsAreUsedWithTheKeysAlone) {
    CloseHowToPlay();
    PressPause();
    ASSERT_EQ(CurrentScreen(), "UIPauseMenuScreen");
    auto* pause = ViewportManager::GetScreen<UIPauseMenuScreen>();
    auto* events = Engine::EventSystem::Current();
    // Nothing has been selected yet, so the first press picks the first control instead of moving
    // past it.
    Press("MenuDown");
    EXPECT_EQ(events->CurrentSelectedObject(), pause->continueButton->GetSceneObject()) << "the menu's first control";
    Press("MenuDown");
    EXPECT_EQ(events->CurrentSelectedObject(), pause->settingsButton->GetSceneObject());
    Press("Submit");
    Settle();
    ASSERT_EQ(CurrentScreen(), "UISettingsMenuScreen");

    // A switch steps with right and left while one of its arrows is selected.
    auto* settings = ViewportManager::GetScreen<UISettingsMenuScreen>();
    NorvixGames::VixGUI::TextMultiSwitch* row = nullptr;
    // The loop has no break, so the last switch with more than one item is used. A switch with a
    // single item could not show a step.
    for (auto* candidate : settings->GetComponentsInChildren<NorvixGames::VixGUI::TextMultiSwitch>())
        if (candidate->ItemCount() > 1) row = candidate;
    ASSERT_NE(row, nullptr);
    events->SetSelectedObject(row->previousButton->GetSceneObject());
    const int item = row->CurrentItem();
    Press("MenuRight");
    EXPECT_NE(row->CurrentItem(), item);
    Press("MenuLeft");
    EXPECT_EQ(row->CurrentItem(), item);

    Press("Cancel");
    Settle();
    ASSERT_EQ(CurrentScreen(), "UIPauseMenuScreen") << "the controller's B goes back";
    // The selection is set by hand, so the result doesn't depend on what the pause menu selects
    // when it comes back.
    events->SetSelectedObject(pause->continueButton->GetSceneObject());
    Press("Submit");
    Settle();
    EXPECT_EQ(CurrentScreen(), "UIPlayMenuScreen");
    // Resuming with the keys must also leave time running at normal speed.
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
}

class LevelLayeringTest : public ScreenLayeringTest {
protected:
    void SetUp() override {
        // The base SetUp is called directly, skipping the one of ScreenLayeringTest, which would
        // load the map first.
        ScreensTest::SetUp();
        LoadScene(Content::LevelScene::Name);
        CloseHowToPlay();
    }
    void ClickLevels() {
        auto* hud = Engine::SceneObject::Find(Content::LevelScene::CanvasName);
        // The position comes from the button itself, but the click goes through the event system,
        // so a screen on top can take it.
        ClickAt(CentreOf(hud->FindChild(Content::LevelScene::LevelsButtonName)));
        Settle();
    }
};

TEST_F(LevelLayeringTest, TheLevelsButtonTakesNoClickThroughThePauseOrTheLevelCompleteScreen) {
    PressPause();
    ClickLevels();
    EXPECT_EQ(CurrentScreen(), "UIPauseMenuScreen");
    // Closes the pause menu, so the level-complete screen opens over the play screen and is tested
    // alone.
    PressPause();
    Open<UIGameLevelCompleteScreen>();
    // An ad left open would cover everything and could block the click in place of the
    // level-complete screen.
    CloseTestAd();
    ClickLevels();
    EXPECT_EQ(CurrentScreen(), "UIGameLevelCompleteScreen");

    ViewportManager::LoadPreviousViewport();
    Settle();
    ASSERT_EQ(CurrentScreen(), "UIPlayMenuScreen");
    // The same click now has to work, which shows that the earlier ones missed because of the
    // screens above and not because of a wrong position.
    ClickLevels();
    EXPECT_EQ(CurrentScreen(), "UIGameLevelStartScreen");
}

} // namespace
} // namespace ContentTesting
