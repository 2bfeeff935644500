/*
 * Walks the game's screens in the showroom, the map and the level scene and probes the layout of
 * each state it reaches. A test brings up a state through Show, Click or the game's managers, lets
 * it settle, and calls Check, which adds what LayoutProbe finds to a list shared by the whole
 * walk. Report ends the test by turning that list into failures, so one run shows the faults of
 * many states at once. The suite repeats the walks for several window sizes and once in German.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LayoutProbe.h"
#include "NorvixGames/MinimapSystem/LargeMap.h"
#include "NorvixGames/MissionSystem/MissionBehaviour.h"
#include "NorvixGames/MissionSystem/MissionSelectManager.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/ReviewSystem/ReviewManager.h"
#include "NorvixGames/VixGUI/Localization/LocalizationManager.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Managers/SceneLoadManager.h"
#include "Project/Scripts/PlatformGame/GameLevel.h"
#include "Project/Scripts/PlatformGame/GameLevelSceneManager.h"
#include "Project/Scripts/Player/DroneController.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/UI/Hud/UIVehicleStatisticsPanel.h"
#include "Project/Scripts/UI/Screens/UIGameLevelCompleteScreen.h"
#include "Project/Scripts/UI/Screens/UIGameLevelStartScreen.h"
#include "Project/Scripts/UI/Screens/UILicensePlateCustomizationScreen.h"
#include "Project/Scripts/UI/Screens/UIPlayMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIVehicleCustomizationMenuScreen.h"
#include "Project/Scripts/UI/Screens/UICustomizationTypeButton.h"
#include "Project/Scripts/Vehicles/Managers/VehicleCameraManager.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "ScreensTestSupport.h"
#include "TestSupport/CaseName.h"
#include "content/Missions/RoadMission.h"
#include "content/Scenes/LevelScene.h"
#include "content/Scenes/MapScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TabbedPanelManager.h"

namespace ContentTesting {
namespace {

using namespace Project;
using NorvixGames::VixGUI::UIScreen;
using NorvixGames::VixGUI::ViewportManager;
using TestSupport::PrintTo;

struct WindowSize {
    // Goes into the text of each problem and into the picture's file name, so it has to tell the
    // rows apart.
    const char* name;
    int width, height;
    // The language the walk reads its texts in; longer words must fit too.
    const char* locale = "en";
};

// Every screen the game opens, walked at each window size the game is laid out for; each check
// names the state, the controls and the size of what it finds.
class LayoutTest : public ScreensTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    // Size and language are set ahead of the boot, so the screens are first laid out with them
    // already in place; the language goes in as saved data, under the key the localization keeps
    // its own choice in.
    void BeforeBoot() override {
        Engine::Screen::SetResolution(GetParam().width, GetParam().height);
        NorvixGames::QuickDatabase::QuickDB::Set(NorvixGames::VixGUI::LocalizationManager::SAVE_KEY,
                                                 NorvixGames::VixGUI::LocalizationManager::SaveData{GetParam().locale});
    }

    // With DRIVE_SCREEN_CAPTURES set to a folder, each state checked is kept there as a picture.
    void Check(const std::string& state) {
        // Counted even when nothing is wrong, so that Report can tell a clean walk from one that
        // checked nothing.
        ++checked;
        if (const char* keep = std::getenv("DRIVE_SCREEN_CAPTURES")) {
            std::string file = std::string(GetParam().name) + " " + state;
            // Anything but letters and digits becomes a dash, so "showroom
            // UIVehicleSelectMenuScreen (trailers)" ends in
            // "UIVehicleSelectMenuScreen--trailers-.png". The cast is needed because isalnum is
            // undefined for negative char values. States that differ only in punctuation would
            // share one file.
            for (char& ch : file)
                if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '-';
            Engine::ScreenCapture::CaptureScreenshot((std::filesystem::path(keep) / (file + ".png")).string());
        }
        // Problems are gathered, not failed on the spot, and carry size and state because the
        // probe's text knows neither.
        for (const auto& problem : LayoutProbe().Check()) {
            std::string where = std::string("[") + GetParam().name + "] " + state + ": " + problem.text;
            found.push_back(where);
        }
    }
    // Ends the walk: every fault found fails.
    void Report() {
        // Has to be the last call of a test: what Check has gathered stays silent until here, and
        // a walk without a single check fails.
        EXPECT_GT(checked, 0);
        for (const auto& f : found) ADD_FAILURE() << f;
    }

    // Goes through the registered screens, skips entries that are gone and returns the first with
    // that name, or null if there is none.
    static UIScreen* ScreenNamed(const std::string& name) {
        for (auto& screen : ViewportManager::AllScreens())
            if (screen && screen->GetSceneObject()->Name() == name) return screen.Get();
        return nullptr;
    }
    void Show(const std::string& name) {
        auto* screen = ScreenNamed(name);
        ASSERT_NE(screen, nullptr) << name;
        // The viewport holds this screen alone, so the one shown before is not measured along with
        // it.
        ViewportManager::ChangeViewport(std::make_shared<NorvixGames::VixGUI::Viewport>(0, std::vector<UIScreen*>{screen}),
                                        true);
        Settle();
    }
    // Opens the screen and checks it; the settings check every tab.
    void Visit(const std::string& context, const std::string& name) {
        Show(name);
        if (name != "UISettingsMenuScreen") return Check(context + " " + name);
        // Asks for inactive children too, so the tabs are found even if their object is switched
        // off at this moment.
        auto* manager = ScreenNamed(name)->GetSceneObject()->GetComponentInChildren<Engine::TabbedPanelManager>(true);
        ASSERT_NE(manager, nullptr);
        for (int i = 0; i < static_cast<int>(manager->Panels().size()); ++i) {
            manager->OpenPanel(i);
            // Each tab needs its own settling, or the check could still meet the panel before it.
            Settle();
            Check(context + " " + name + " tab " + manager->Panels()[i].panel->Name());
        }
    }
    // The review dialog over what is shown, as the review manager opens it.
    void VisitReviewDialog(const std::string& context) {
        auto* dialog = ScreenNamed("ReviewDialog");
        ASSERT_NE(dialog, nullptr);
        // Loaded directly, the dialog does not pass through the manager that sets its order, so
        // the order is given here; it decides what the probe sees as lying on top.
        dialog->SetSortingOrder(NorvixGames::ReviewSystem::ReviewManager::DIALOG_SORTING_ORDER);
        // Loaded on top without changing the viewport, so the screen below stays and
        // CurrentScreen() can name it in the label.
        dialog->LoadScreen();
        Settle();
        Check(context + " ReviewDialog over " + CurrentScreen());
        // Taken down again, or it would lie over every state checked after it.
        dialog->UnloadScreen();
        Settle();
    }
    void VisitMenus(const std::string& context, const std::vector<std::string>& names) {
        // Walks in the order given and leaves the last screen open, which the callers build on for
        // their next step.
        for (const auto& name : names) Visit(context, name);
    }

    void LoadScene(const std::string& scene) {
        SceneLoadManager::Instance()->LoadScene(scene);
        // Waits up to 20 seconds for three things together: the scene is active, the loader is
        // done and the play screen is up. The name alone could match while loading is still going
        // on.
        ASSERT_TRUE(runtime->RunUntil(
            [&] {
                return Engine::SceneManager::GetActiveScene().Name() == scene && !SceneLoadManager::Instance()->IsLoading() &&
                       CurrentScreen() == "UIPlayMenuScreen";
            },
            20.f))
            << scene;
        // The first run's tutorial comes half a second after the play screen.
        runtime->RunFor(1.f);
        // A tutorial that has come up is stepped back from, so both a first run and a later one
        // arrive at the play screen, as the last assertion demands.
        if (CurrentScreen() == "UITutorialMenuScreen") ViewportManager::LoadPreviousViewport();
        Settle();
        ASSERT_EQ(CurrentScreen(), "UIPlayMenuScreen");
    }

    // The play screen with every widget that comes and goes shown at once: all interaction
    // buttons and their keys, the four score boxes and the parking ring.
    void CheckPlayScreen(const std::string& context, const std::string& set) {
        // The step comes before the widgets are forced on. None follows until the check, as a
        // frame in between would let the game's own scripts hide them again.
        Step();
        auto* screen = ViewportManager::GetScreen<UIPlayMenuScreen>();
        for (auto& input : screen->interactionInputs) {
            if (input.buttonObject) input.buttonObject->SetActive(true);
            if (input.helpText) input.helpText->SetActive(true);
        }
        // Looked up among inactive children too; a screen without the panel simply goes without
        // the score boxes.
        if (auto* panel = screen->GetSceneObject()->GetComponentInChildren<UIVehicleStatisticsPanel>(true))
            for (auto* box : {panel->flyScoreBox.Get(), panel->driftScoreBox.Get(), panel->overtakesBox.Get(),
                              panel->highSpeedBox.Get()}) {
                box->SetActive(true);
                // Being active is not enough for a box that is scaled down: at full scale it takes
                // the most room, which is what has to fit.
                box->GetTransform()->SetLocalScale(Engine::Vector3::One());
            }
        if (screen->circleTimer) screen->circleTimer->SetActive(true);
        Check(context + " UIPlayMenuScreen (" + set + ")");
    }

    void Drive() {
        auto* car = GameManager::PlayerVehicle();
        ASSERT_NE(car, nullptr);
        // Seats the player only if he is not the driver already, so the call also suits a scene
        // that starts with him at the wheel.
        if (car->Driver() != GameManager::Player()) car->ForceSetDriver(GameManager::Player());
        Settle();
        ASSERT_NE(GameManager::Player()->VehicleDriveController.VehicleController(), nullptr);
    }
    void InteriorView(bool interior) {
        auto* cameras = GameManager::PlayerVehicle()->CameraManager.Get();
        ASSERT_NE(cameras, nullptr);
        // Steps through the cameras until the wanted view is on, and not at all if it is on
        // already. The limit of eight lets a car without such a view fail at the assertion below
        // and not loop forever.
        for (int i = 0; i < 8 && cameras->IsInteriorCameraActive() != interior; ++i) cameras->NextCamera();
        ASSERT_EQ(cameras->IsInteriorCameraActive(), interior);
        Settle();
    }
    void PhotoMode(const std::string& context) {
        GameManager::Instance()->SetPhotoMode(true, nullptr);
        Settle();
        Check(context + " photo mode");
        // Switched off and settled before returning, so the next state starts from the normal
        // screen.
        GameManager::Instance()->SetPhotoMode(false, nullptr);
        Settle();
    }

    // States probed so far in this test.
    int checked = 0;
    // The problems of all states so far, each led by size and state; Report reads them.
    std::vector<std::string> found;
};

TEST_P(LayoutTest, TheShowroomsScreensKeepEveryControlAndTextWholeAndApart) {
    // The vehicle selection stands last on purpose: it stays open for the review dialog and for
    // the clicks that follow.
    VisitMenus("showroom", {"UIMainMenuScreen", "UIMapSelectMenuScreen", "UISettingsMenuScreen", "UIDailySpinMenuScreen",
                            "UITutorialMenuScreen", "UIExitDialogScreen", "LocalizationMenuScreen", "LoadingScreen",
                            "UIVehicleSelectMenuScreen"});
    VisitReviewDialog("showroom");
    Click("UIVehicleSelectMenuScreen", "List/Tabs/Tab Trailers");
    Check("showroom UIVehicleSelectMenuScreen (trailers)");
    // Back to the vehicles before the preview is pressed, as the check before left the trailers
    // listed.
    Click("UIVehicleSelectMenuScreen", "List/Tabs/Tab Vehicles");
    Click("UIVehicleSelectMenuScreen", "Details/Preview");
    Check("showroom UIVehiclePreviewMenuScreen");

    GameManager::Instance()->CustomizeVehicle(GameManager::PlayerVehicle());
    Settle();
    ASSERT_EQ(CurrentScreen(), "UIVehicleCustomizationMenuScreen");
    Check("showroom UIVehicleCustomizationMenuScreen");
    auto* menu = ViewportManager::GetScreen<UIVehicleCustomizationMenuScreen>();
    // Read once, so the menu must offer the same buttons each time the walk returns to it.
    const size_t kinds = menu->Buttons().size();
    for (size_t i = 0; i < kinds; ++i) {
        // Fetched anew by index in each round, so no button pointer is kept across leaving the
        // menu and coming back.
        auto* button = menu->Buttons()[i].Get();
        // Copied before the click, as it is still needed once the button's screen has replaced the
        // menu.
        const std::string kind = button->CustomizationType()->Identifier;
        button->OnClick();
        Settle();
        Check("showroom " + CurrentScreen() + " (" + kind + ")");
        if (kind == "LicensePlate") {
            // The longest plate, typed: one line, scrolled to the caret, nothing cut.
            auto* field = ViewportManager::GetScreen<UILicensePlateCustomizationScreen>()->inputField.Get();
            // Emptied first: typing adds to the field, and leftover letters would spoil the
            // comparison below.
            field->SetText("");
            // Typed text goes to the selected object, so the field has to be selected before
            // TextInput.
            Engine::EventSystem::Current()->SetSelectedObject(field->GetSceneObject());
            Engine::EventSystem::Current()->TextInput("WWWWWWWWWWWW");
            // Makes sure no letter was refused, or the check would measure a shorter plate than
            // its label claims.
            ASSERT_EQ(field->GetText(), "WWWWWWWWWWWW");
            Settle();
            Check("showroom UILicensePlateCustomizationScreen (twelve W's typed)");
        }
        // Returns to the menu, where the next round expects to find its button.
        ViewportManager::LoadPreviousViewport();
        Settle();
    }
    Report();
}

TEST_P(LayoutTest, TheMapsPlayScreenAndMenusKeepEveryControlAndTextWholeAndApart) {
    LoadScene(Content::MapScene::Name);
    CheckPlayScreen("map", "on foot");
    // The road mission brings its own HUD, the progress bar under the compass; the rest of the
    // walk keeps it running, so every state below meets it too.
    NorvixGames::MissionSystem::MissionSelectManager::Select(Content::RoadMission::Asset());
    // The mission's object appears some time after the selection; checking sooner would miss its
    // HUD.
    ASSERT_TRUE(runtime->RunUntil(
        [] { return Engine::SceneObject::FindObjectOfType<NorvixGames::MissionSystem::MissionBehaviour>() != nullptr; }, 5.f));
    CheckPlayScreen("map", "on foot, on the road mission");
    PhotoMode("map");
    // The map has no drone yet: its control set is shown by hand.
    auto* play = ViewportManager::GetScreen<UIPlayMenuScreen>();
    play->playerInputs->SetActive(false);
    play->droneInputs->SetActive(true);
    CheckPlayScreen("map", "drone");
    // Ends the state set by hand, so the drone's controls do not linger into the driving checks.
    play->UpdateInputs();
    Drive();
    // Proves the vehicle's own controls are up before a state is recorded as driving.
    ASSERT_TRUE(ViewportManager::GetScreen<UIPlayMenuScreen>()->vehicleInputs->ActiveSelf());
    CheckPlayScreen("map", "driving");
    InteriorView(true);
    CheckPlayScreen("map", "interior view");
    // Back to the outside view, so that photo mode is checked from there.
    InteriorView(false);
    PhotoMode("map, driving");
    NorvixGames::MinimapSystem::LargeMap::SetCameraState(true);
    Settle();
    Check("map large map");
    NorvixGames::MinimapSystem::LargeMap::SetCameraState(false);
    Settle();
    VisitMenus("map", {"UIPauseMenuScreen", "UISettingsMenuScreen", "UIDailySpinMenuScreen", "UITutorialMenuScreen",
                       "UIWeatherMenuScreen", "UIMapSelectMenuScreen", "UICarRepairingScreen", "UIExitDialogScreen"});
    // The menus end on the exit dialog, so the play screen is brought back for the review dialog
    // to lie over.
    Show("UIPlayMenuScreen");
    VisitReviewDialog("map");
    Report();
}

TEST_P(LayoutTest, TheLevelScenesPlayScreenAndMenusKeepEveryControlAndTextWholeAndApart) {
    LoadScene(Content::LevelScene::Name);
    CheckPlayScreen("level scene", "driving, parking");
    PhotoMode("level scene");
    Show("UIGameLevelStartScreen");
    // Show only opens the screen; its content is handed over here, before the layout is settled
    // and checked.
    ViewportManager::GetScreen<UIGameLevelStartScreen>()->Initialize({});
    Settle();
    Check("level scene UIGameLevelStartScreen");
    auto* levels = GameLevelSceneManager::Instance();
    ASSERT_NE(levels, nullptr);
    Show("UIGameLevelCompleteScreen");
    // No level was finished in this walk, so the first one is passed in to give the screen its
    // content.
    ViewportManager::GetScreen<UIGameLevelCompleteScreen>()->Initialize(levels->levels[0].Get());
    Settle();
    Check("level scene UIGameLevelCompleteScreen");
    VisitMenus("level scene", {"UIPauseMenuScreen", "UISettingsMenuScreen"});
    Report();
}

// Five rows for three tests make fifteen walks. The shapes run from 1.5 to 1 (900x600) over 16 to
// 9 up to about 2.17 to 1 (1560x720), and German is read in the smallest window, where long words
// have the least room.
INSTANTIATE_TEST_SUITE_P(Windows, LayoutTest,
                         ::testing::Values(WindowSize{"1280x720", 1280, 720}, WindowSize{"1920x1080", 1920, 1080},
                                           WindowSize{"1560x720", 1560, 720}, WindowSize{"900x600", 900, 600},
                                           WindowSize{"900x600German", 900, 600, "de"}),
                         TestSupport::CaseName());

} // namespace
} // namespace ContentTesting
