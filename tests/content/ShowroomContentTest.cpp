/*
 * Boots the whole game into the showroom and checks what a player meets there: the turning car,
 * the timed menus, the seat and exit markers, the map selection area, the orbit camera and the
 * photo mode. The fixture waits until the scene, the vehicle and the main menu are up; the tests
 * then act through the game's singletons, run frames and read the result. Because those singletons
 * update as frames run, the frames between a change and its check are part of what is tested.
 * Callbacks added to the viewport event capture locals by reference, so they are removed before
 * the test returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "NorvixGames/Navigators/OnScreenNavigation.h"
#include "NorvixGames/Navigators/OnScreenNavigationMarkerObject.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Managers/GarageSceneManager.h"
#include "Project/Scripts/Managers/SceneLoadManager.h"
#include "Project/Scripts/Managers/ShowroomSceneManager.h"
#include "NorvixGames/PhotoMode/PhotoMode.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "Project/Scripts/UI/Screens/UIVehiclePreviewMenuScreen.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleSpawner.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDriverSeat.h"
#include "TestSupport/RuntimeTest.h"
#include "content/Scenes/ShowroomScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

using namespace Engine;
using namespace Project;
using Mode = ShowroomSceneManager::ShowroomMode;

namespace {

// Looks only at the first entry of the screen list. No viewport, an empty list and a null first
// entry all give "(none)", so a comparison with a screen name fails cleanly instead of
// dereferencing null.
std::string CurrentScreen() {
    auto& viewport = NorvixGames::VixGUI::ViewportManager::CurrentViewport();
    if (!viewport || viewport->Screens().empty() || !viewport->Screens()[0]) return "(none)";
    return viewport->Screens()[0]->Name();
}

// Used as a RunUntil predicate, so it must be callable while the game is half loaded: the
// manager's instance is tested before IsLoading() is asked of it. The scene's name alone is not
// enough, as the load must have ended and the vehicle must exist too.
bool ShowroomUp() {
    return SceneManager::GetActiveScene().Name() == Content::ShowroomScene::Name && SceneLoadManager::Instance() &&
           !SceneLoadManager::Instance()->IsLoading() && GameManager::PlayerVehicle();
}

// Seats or unseats the player inside the Update of the frame it is armed for.
class DriverSwitch : public Behaviour {
public:
    bool seat = true;
    // One-shot: Update clears it before acting, so one arming gives one switch and later frames
    // leave the driver alone.
    bool armed = false;
    void Update() override {
        if (!armed) return;
        armed = false;
        auto* vehicle = GameManager::PlayerVehicle();
        // A null driver empties the seat, after which HasDriver() reads false.
        vehicle->ForceSetDriver(seat ? static_cast<NorvixGames::Vehicle::DriveSystem::IVehicleDriver*>(GameManager::Player())
                                     : nullptr);
    }
};

// The booted game in the showroom, its main menu up.
class ShowroomContentTest : public TestSupport::RuntimeTest {
protected:
    // The boot may take up to 10 s of game time. A fatal failure here makes GoogleTest skip the
    // test body, so the tests can use `garage` without checking it again.
    void SetUp() override {
        runtime->Boot();
        ASSERT_TRUE(runtime->RunUntil([] { return ShowroomUp() && CurrentScreen() == "UIMainMenuScreen"; }, 10.f));
        garage = GarageSceneManager::Instance();
        ASSERT_NE(garage, nullptr);
    }
    // Runs even when an ASSERT has ended the test or SetUp early, so the next test starts after
    // this call in either case.
    void TearDown() override { ShowroomSceneManager::Init(); }

    // A null marker reads as hidden; the check stops before its scene object is touched.
    static bool Shown(const Ref<NorvixGames::Navigators::OnScreenNavigationMarkerObject>& marker) {
        return marker && marker->GetSceneObject()->ActiveInHierarchy();
    }
    // Whether a marker is visible and whether its navigation lists it are separate facts, so tests
    // ask both. Unlike Shown, this needs a non-null marker with its navigation set.
    static bool Registered(const Ref<NorvixGames::Navigators::OnScreenNavigationMarkerObject>& marker) {
        for (const auto& m : marker->navigation->GetMarkers())
            if (m == marker->marker) return true;
        return false;
    }

    GarageSceneManager* garage = nullptr;
};

TEST_F(ShowroomContentTest, TheTurntableTurnsTheCarUnderTheMainMenuAndStopsForADriver) {
    auto* car = GameManager::PlayerVehicle();
    ASSERT_NE(car, nullptr);
    auto* table = SceneObject::Find("World")->FindChild("Showroom/Turntable")->GetTransform();
    auto yaw = [](Transform* t) { return t->EulerAngles().y; };
    // Car and table are measured apart, so a table that turns beneath a standing car would fail,
    // and so would the reverse.
    const float carBefore = yaw(car->GetTransform()), tableBefore = yaw(table);
    const Vector3 standing = car->GetTransform()->Position();
    runtime->RunFor(2.f);
    // DeltaAngle takes the short way round: a yaw going from 350 to 10 counts as 20 degrees, not
    // -340. That works as long as two seconds of turning stay under half a circle.
    EXPECT_NEAR(Mathf::DeltaAngle(carBefore, yaw(car->GetTransform())), 2.f * Content::ShowroomScene::TurntableDegreesPerSecond, 1.f);
    EXPECT_NEAR(Mathf::DeltaAngle(tableBefore, yaw(table)), 2.f * Content::ShowroomScene::TurntableDegreesPerSecond, 1.f);
    EXPECT_LT(Vector3::Distance(car->GetTransform()->Position(), standing), 0.05f) << "turned on the spot";

    car->ForceSetDriver(GameManager::Player());
    // One frame lets the turntable see the driver before the reference yaw is read, so a last bit
    // of turning in that frame is not counted against the 0.5 degrees.
    Step();
    const float seated = yaw(car->GetTransform());
    runtime->RunFor(1.f);
    EXPECT_NEAR(Mathf::DeltaAngle(seated, yaw(car->GetTransform())), 0.f, 0.5f);
}

TEST_F(ShowroomContentTest, TheMainMenuOpensHalfASecondAfterTheVehicleStandsAndAfterTheLoadEnds) {
    float vehicleAt = -1.f, menuAt = -1.f;
    bool loadingAtMenu = true;
    // Notes only the first time the main menu is the current screen; later notifications return
    // early. The loading flag is sampled inside the callback, since by the time RunUntil looks the
    // load could have ended. It starts as true, so a callback that never ran cannot pass the
    // check.
    auto token = NorvixGames::VixGUI::ViewportManager::OnViewportChanged().Add([&] {
        if (CurrentScreen() != "UIMainMenuScreen" || menuAt >= 0.f) return;
        menuAt = Time::TimeSinceStart();
        loadingAtMenu = SceneLoadManager::Instance()->IsLoading();
    });
    GameManager::LoadMainMenu();
    // The predicate also samples: it keeps the first time at which the showroom is active and has
    // a vehicle, and ends the run once the callback has seen the menu.
    ASSERT_TRUE(runtime->RunUntil([&] {
        if (vehicleAt < 0.f && SceneManager::GetActiveScene().Name() == Content::ShowroomScene::Name &&
            GameManager::PlayerVehicle())
            vehicleAt = Time::TimeSinceStart();
        return menuAt >= 0.f;
    }, 10.f));
    NorvixGames::VixGUI::ViewportManager::OnViewportChanged().Remove(token);
    ASSERT_GE(vehicleAt, 0.f);
    // With the vehicle standing at 3.0 s the menu has to open between 3.499 and 3.6 s: a
    // thousandth below for float rounding, a tenth above for whole frames.
    EXPECT_GE(menuAt - vehicleAt, 0.5f - 1e-3f);
    EXPECT_LT(menuAt - vehicleAt, 0.6f);
    EXPECT_FALSE(loadingAtMenu);
    ASSERT_TRUE(GameManager::Instance()->globalOrbitCamera->ActiveSelf());
    // Placed where the car stood then; it has settled on its wheels since.
    Vector3 offset = GameManager::Instance()->globalOrbitCamera->GetTransform()->Position() -
                     GameManager::PlayerVehicle()->GetTransform()->Position();
    // Only the horizontal distance counts; zeroing y drops the height lost in settling.
    EXPECT_LT(Vector3(offset.x, 0.f, offset.z).Magnitude(), 0.05f);
}

TEST_F(ShowroomContentTest, TheStartModeDecidesTheFirstScreen) {
    const struct {
        Mode mode;
        const char* screen;
    } cases[] = {{Mode::Tuning, "UIVehicleCustomizationMenuScreen"}, {Mode::Showroom, "UIVehicleSelectMenuScreen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        NorvixGames::VixGUI::ViewportManager::ClearViewport();
        // The last case's screen finishes closing (and lets go of the orbit camera) first.
        runtime->RunFor(0.5f);
        GameManager::LoadShowroom(c.mode);
        // The start of the load must be seen first. The showroom from before is still up at this
        // point, so waiting for ShowroomUp straight away could succeed on the old scene.
        ASSERT_TRUE(runtime->RunUntil([] { return SceneLoadManager::Instance()->IsLoading(); }, 2.f));
        ASSERT_TRUE(runtime->RunUntil(ShowroomUp, 10.f));
        EXPECT_NE(CurrentScreen(), c.screen) << "not before the 0.5 s";
        // The screen is due 0.5 s after the vehicle stands; 0.7 s leaves some room for whole
        // frames.
        runtime->RunFor(0.7f);
        EXPECT_EQ(CurrentScreen(), c.screen);
        EXPECT_TRUE(GameManager::Instance()->globalOrbitCamera->ActiveSelf());
    }
}

TEST_F(ShowroomContentTest, OnFootTheSeatIsMarkedAndTheExitIsClosed) {
    auto* vehicle = GameManager::PlayerVehicle();
    EXPECT_TRUE(Shown(garage->sitMarker));
    EXPECT_TRUE(Registered(garage->sitMarker));
    EXPECT_FALSE(Shown(garage->exitMarker));
    EXPECT_FALSE(Registered(garage->exitMarker));
    EXPECT_FALSE(garage->mapSelectionArea->ActiveSelf());
    EXPECT_LT((garage->sitMarker->GetTransform()->Position() - vehicle->DriverSeat->SitPoint->Position()).Magnitude(), 1e-3f);

    // The icons are for the garage on foot or seated, not for the garage views under the menus.
    auto* icons = SceneObject::Find(Content::ShowroomScene::GuidanceCanvasName)->GetComponent<Canvas>();
    EXPECT_FALSE(icons->Enabled());
    // The fixture starts under the main menu, where the icons are off. Telling the game that the
    // vehicle menu has closed brings the garage view back, and the canvas follows by the next
    // frame.
    GameManager::Instance()->OnVehicleSelectMenuClose();
    Step();
    EXPECT_TRUE(icons->Enabled());
}

TEST_F(ShowroomContentTest, TheMarkersAndTheExitFlipInTheFrameThePlayerGetsInOrOut) {
    auto* driverSwitch = Make("DriverSwitch")->AddComponent<DriverSwitch>();
    // The switch goes through one frame unarmed. In the armed frame the driver changes inside
    // Update, and the markers are read right after that same Step, so a reaction one frame late
    // would fail.
    Step();
    driverSwitch->armed = true;
    Step();
    ASSERT_TRUE(GameManager::PlayerVehicle()->HasDriver());
    EXPECT_FALSE(Shown(garage->sitMarker));
    EXPECT_TRUE(Shown(garage->exitMarker));
    EXPECT_TRUE(Registered(garage->exitMarker));
    EXPECT_TRUE(garage->mapSelectionArea->ActiveSelf());
    EXPECT_LT((garage->exitMarker->GetTransform()->Position() - garage->mapSelectionArea->GetTransform()->Position()).Magnitude(),
              1e-3f);

    // The same switch now takes the driver out, and each marker and the exit area must return to
    // the on-foot state within a single frame again.
    driverSwitch->seat = false;
    driverSwitch->armed = true;
    Step();
    ASSERT_FALSE(GameManager::PlayerVehicle()->HasDriver());
    EXPECT_TRUE(Shown(garage->sitMarker));
    EXPECT_FALSE(Shown(garage->exitMarker));
    EXPECT_FALSE(garage->mapSelectionArea->ActiveSelf());
}

TEST_F(ShowroomContentTest, WithoutAPlayerVehicleBothMarkersAndTheExitAreHidden) {
    // The vehicle is taken away by clearing the spawner reference, not by destroying the car. The
    // garage has to cope with having neither an on-foot nor a seated state to show.
    GameManager::Instance()->playerVehicleSpawner = nullptr;
    Step();
    EXPECT_FALSE(Shown(garage->sitMarker));
    EXPECT_FALSE(Shown(garage->exitMarker));
    EXPECT_FALSE(garage->mapSelectionArea->ActiveSelf());
}

TEST_F(ShowroomContentTest, StoppingInTheMapSelectionAreaOpensTheMapSelectOnce) {
    // CurrentScreen reads only the first screen, so the main menu is cleared to let the map select
    // take that place.
    NorvixGames::VixGUI::ViewportManager::ClearViewport();
    auto* vehicle = GameManager::PlayerVehicle();
    vehicle->ForceSetDriver(GameManager::Player());
    // The area is active only while someone drives, so the driver has to be seated, and a frame
    // run, before the car is moved into it.
    Step();
    ASSERT_TRUE(garage->mapSelectionArea->ActiveSelf());
    int opened = 0;
    // Counts every notification that finds the map select on top, so a result of 1 rules out a
    // menu that is opened again while the car keeps standing there.
    auto token = NorvixGames::VixGUI::ViewportManager::OnViewportChanged().Add([&] {
        if (CurrentScreen() == "UIMapSelectMenuScreen") ++opened;
    });
    vehicle->Transport(garage->mapSelectionArea->GetTransform()->Position(), vehicle->GetTransform()->Rotation());
    runtime->RunFor(1.f);
    NorvixGames::VixGUI::ViewportManager::OnViewportChanged().Remove(token);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(CurrentScreen(), "UIMapSelectMenuScreen");
}

TEST_F(ShowroomContentTest, TheCatalogueOpensWithTheSpawnerWhereTheVehicleStandsAndTheOrbitCameraOnIt) {
    auto* game = GameManager::Instance();
    game->OnVehicleSelectMenuClose();
    auto* vehicle = GameManager::PlayerVehicle();
    // A pose away from the turntable's usual one, so a spawner or camera left where it was would
    // be noticed.
    const Vector3 moved{3.f, 0.75f, -2.f};
    const Quaternion turned = Quaternion::Euler(0.f, 40.f, 0.f);
    vehicle->Transport(moved, turned);
    game->OpenVehicleSelectMenu();
    // Read without running a frame: the spawner and the orbit camera must be placed inside
    // OpenVehicleSelectMenu itself. Only the screen is given time to appear, further down.
    auto* spawner = game->playerVehicleSpawner->GetTransform();
    EXPECT_LT((spawner->Position() - vehicle->GetTransform()->Position()).Magnitude(), 1e-3f);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(Quaternion::Dot(spawner->Rotation(), vehicle->GetTransform()->Rotation())), 1.f, 1e-4f);
    auto* orbit = game->globalOrbitCamera.Get();
    EXPECT_TRUE(orbit->ActiveSelf());
    EXPECT_LT((orbit->GetTransform()->Position() - vehicle->GetTransform()->Position()).Magnitude(), 1e-3f);
    EXPECT_NEAR(orbit->GetTransform()->EulerAngles().y, 40.f, 0.1f);
    runtime->RunFor(0.5f);
    EXPECT_EQ(CurrentScreen(), "UIVehicleSelectMenuScreen");
}

TEST_F(ShowroomContentTest, ThePreviewsPhotoButtonOpensThePhotoModeAtTheGarageViewAndLeavesItToThePreview) {
    ScreenNavigation::Open<UIVehiclePreviewMenuScreen>();
    // The preview and its camera get a second to settle before the view is recorded; a camera
    // still moving would make the 0.01 comparison below meaningless.
    runtime->RunFor(1.f);
    auto* preview = NorvixGames::VixGUI::ViewportManager::GetScreen<UIVehiclePreviewMenuScreen>();
    ASSERT_TRUE(preview->photoModeButton);
    const Vector3 view = Camera::Main()->GetTransform()->Position();
    // Capturing starts right before the click, so errors logged earlier do not count.
    Log::Capture log;
    preview->photoModeButton->OnClick.Invoke();
    Frames(2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    auto* photo = NorvixGames::PhotoMode::PhotoMode::Instance();
    ASSERT_NE(photo, nullptr);
    ASSERT_TRUE(photo->PhotoModeOn());
    auto* camera = photo->PhotoModeCamera()->GetTransform();
    EXPECT_LT(Vector3::Distance(camera->Position(), view), 0.01f);
    EXPECT_FALSE(SceneObject::Find(Content::ShowroomScene::GuidanceCanvasName)->GetComponent<Canvas>()->Enabled());

    // Photo mode is left through the GameManager, and the preview has to be the current screen
    // again without being reopened.
    GameManager::Instance()->SetPhotoMode(false, nullptr);
    Frames(2);
    EXPECT_FALSE(photo->PhotoModeOn());
    EXPECT_EQ(CurrentScreen(), "UIVehiclePreviewMenuScreen");
}

} // namespace
