/*
 * Works the menu screens the way a player does, by clicks and the back key, and checks which
 * screen shows next and what happens besides: pausing, time scale, sound, ad and review requests,
 * scene loads and saved credit. Two tables of cases cover the plain moves between screens, and
 * single tests cover the behaviour with timing or state. Tests start at the main menu and open
 * another screen directly where the way there does not matter. Request counts and credit are
 * compared with a reading taken earlier in the same test, since their starting values are not
 * fixed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "TestSupport/CaseName.h"
#include "NorvixGames/ReviewSystem/ReviewManager.h"
#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/TimedRewardSystem/FortuneWheel.h"
#include "Project/Scripts/Managers/DayManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Managers/SceneLoadManager.h"
#include "Project/Scripts/Managers/ShowroomSceneManager.h"
#include "Project/Scripts/UI/Screens/UICarRepairingScreen.h"
#include "NorvixGames/TimedRewardSystem/TimedReward.h"
#include "Project/Scripts/UI/Screens/UIDailySpinMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIExitDialogScreen.h"
#include "Project/Scripts/UI/Screens/UIMapSelectButton.h"
#include "Project/Scripts/UI/Screens/UIMapSelectMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIPauseMenuScreen.h"
#include "Project/Scripts/UI/Screens/UISettingsMenuScreen.h"
#include "Project/Scripts/UI/Screens/UITutorialMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIWeatherMenuScreen.h"
#include "ScreensTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TabbedPanelManager.h"
#include "engine/ui/Text.h"

namespace ContentTesting {
namespace {

using TestSupport::PrintTo;

using namespace Project;
using Engine::Time;
using NorvixGames::VixGUI::ViewportManager;

class MenuScreensTest : public ScreensTest {
protected:
    // A map scene's day manager, here in the showroom, with the clock at 14:37.
    Managers::DayManager* AddDayManager() {
        auto* day = Make("Day")->AddComponent<Managers::DayManager>();
        // The new manager gets a frame to start before its clock is set.
        Step();
        // Hour and minute differ, so a screen that mixed up the two would be noticed.
        day->SetTime(14, 37);
        return day;
    }
};

// The screen a case starts from. MainMenu needs no opening, as it is already showing when a test
// begins.
enum class From { MainMenu, Pause, Weather, ExitDialog };

// One click and its outcome: control is clicked on screen, and after is the screen that has to
// show then. The two numbers are the requests the click itself adds, not totals.
struct Navigation {
    const char* name;
    From from;
    const char* screen;
    const char* control;
    const char* after;
    int interstitials;
    int reviews;
};

class NavigationTest : public MenuScreensTest, public ::testing::WithParamInterface<Navigation> {};

TEST_P(NavigationTest, AControlLeadsToItsScreenWithItsAdAndReviewRequests) {
    const auto& c = GetParam();
    switch (c.from) {
    case From::MainMenu: break;
    case From::Pause: Open<UIPauseMenuScreen>(); break;
    case From::Weather: Open<UIWeatherMenuScreen>(); break;
    case From::ExitDialog: Open<UIExitDialogScreen>(); break;
    }
    // Opening the start screen may have brought up an ad. It is closed first and the counts are
    // read after that, so only what the click causes is compared.
    CloseTestAd();
    const int ads = InterstitialRequests(), reviews = ReviewRequests();
    Click(c.screen, c.control);
    EXPECT_EQ(CurrentScreen(), c.after);
    EXPECT_EQ(InterstitialRequests() - ads, c.interstitials);
    // The same control can cost differently by where it is: Showroom on the main menu asks for one
    // ad and no review and goes straight to the vehicle screen, while on the pause menu it asks
    // for one of each and goes through the loading screen.
    EXPECT_EQ(ReviewRequests() - reviews, c.reviews);
}

// Opened from the main menu, the sub-screens go back to it.
INSTANTIATE_TEST_SUITE_P(
    Graph, NavigationTest,
    ::testing::Values(
        Navigation{"MainMenuPlay", From::MainMenu, "UIMainMenuScreen", "Play", "UIMapSelectMenuScreen", 0, 0},
        Navigation{"MainMenuSettings", From::MainMenu, "UIMainMenuScreen", "Settings", "UISettingsMenuScreen", 0, 0},
        Navigation{"MainMenuDailySpin", From::MainMenu, "UIMainMenuScreen", "FortuneWheel", "UIDailySpinMenuScreen", 0, 0},
        Navigation{"MainMenuTutorial", From::MainMenu, "UIMainMenuScreen", "Tutorial", "UITutorialMenuScreen", 0, 0},
        Navigation{"MainMenuShowroom", From::MainMenu, "UIMainMenuScreen", "Showroom", "UIVehicleSelectMenuScreen", 1, 0},
        Navigation{"MainMenuTuningGarage", From::MainMenu, "UIMainMenuScreen", "TuningGarage", "UIVehicleCustomizationMenuScreen", 1, 0},
        Navigation{"PauseContinue", From::Pause, "UIPauseMenuScreen", "Continue", "UIMainMenuScreen", 0, 0},
        Navigation{"PauseClose", From::Pause, "UIPauseMenuScreen", "Close", "UIMainMenuScreen", 0, 0},
        Navigation{"PauseSettings", From::Pause, "UIPauseMenuScreen", "Settings", "UISettingsMenuScreen", 0, 0},
        Navigation{"PauseDailySpin", From::Pause, "UIPauseMenuScreen", "FortuneWheel", "UIDailySpinMenuScreen", 0, 0},
        Navigation{"PauseTutorial", From::Pause, "UIPauseMenuScreen", "Tutorial", "UITutorialMenuScreen", 0, 0},
        Navigation{"PauseMaps", From::Pause, "UIPauseMenuScreen", "Maps", "UIMapSelectMenuScreen", 0, 0},
        Navigation{"PauseShowroom", From::Pause, "UIPauseMenuScreen", "Showroom", "LoadingScreen", 1, 1},
        Navigation{"PauseTuningGarage", From::Pause, "UIPauseMenuScreen", "TuningGarage", "LoadingScreen", 1, 1},
        Navigation{"WeatherBack", From::Weather, "UIWeatherMenuScreen", "Panel/Back", "UIMainMenuScreen", 0, 0},
        Navigation{"ExitDialogCancel", From::ExitDialog, "UIExitDialogScreen", "Panel/Buttons/Cancel", "UIMainMenuScreen", 0, 0}),
    TestSupport::CaseName());

// A trip out and back: opener is a control on the main menu, back a control on the screen it leads
// to.
struct BackStep {
    const char* name;
    const char* opener;
    const char* screen;
    const char* back;
};

class BackTest : public MenuScreensTest, public ::testing::WithParamInterface<BackStep> {};

TEST_P(BackTest, BackButtonsReturnToTheMainMenu) {
    const auto& c = GetParam();
    Click("UIMainMenuScreen", c.opener);
    // Without this check an opener that does nothing could go unnoticed, because the main menu
    // expected at the end would simply never have been left.
    ASSERT_EQ(CurrentScreen(), c.screen);
    Click(c.screen, c.back);
    EXPECT_EQ(CurrentScreen(), "UIMainMenuScreen");
}

INSTANTIATE_TEST_SUITE_P(Screens, BackTest,
                         ::testing::Values(BackStep{"MapSelect", "Play", "UIMapSelectMenuScreen", "Back"},
                                           BackStep{"Settings", "Settings", "UISettingsMenuScreen", "Back"},
                                           BackStep{"Tutorial", "Tutorial", "UITutorialMenuScreen", "Back"},
                                           BackStep{"DailySpin", "FortuneWheel", "UIDailySpinMenuScreen", "Back"}),
                         TestSupport::CaseName());

TEST_F(MenuScreensTest, TheMainMenuHidesItsQuitAndSecondSettingsButtonsFromItsFirstFrame) {
    // No frame is run before the checks, so the buttons have to be hidden already when the fixture
    // hands over. The visible Settings button shows that not simply everything is switched off.
    EXPECT_FALSE(Find("UIMainMenuScreen", "Quit")->ActiveSelf());
    EXPECT_FALSE(Find("UIMainMenuScreen", "SettingsBox")->ActiveSelf());
    EXPECT_TRUE(Find("UIMainMenuScreen", "Settings")->ActiveSelf());
}

TEST_F(MenuScreensTest, TheBackKeyGoesBackOnlyFromTheScreensThatAnswerIt) {
    // The answers column says whether the screen reacts to the back key; a screen that does not
    // has to stay where it is.
    const struct {
        const char* opener;
        const char* screen;
        bool answers;
    } cases[] = {
        {"Play", "UIMapSelectMenuScreen", true},
        {"Settings", "UISettingsMenuScreen", true},
        {"Tutorial", "UITutorialMenuScreen", false},
        {"FortuneWheel", "UIDailySpinMenuScreen", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Click("UIMainMenuScreen", c.opener);
        BackKey();
        EXPECT_EQ(CurrentScreen(), c.answers ? "UIMainMenuScreen" : c.screen);
        // Leaves by the button where the key did nothing, so that the next row finds the main menu
        // to click on.
        if (!c.answers) Click(c.screen, "Back");
    }
    BackKey();
    EXPECT_EQ(CurrentScreen(), "UIMainMenuScreen") << "the main menu does not answer it";
}

TEST_F(MenuScreensTest, TheExitDialogAnswersTheEnginesPauseInputAndNotTheTouchLayersButton) {
    Open<UIExitDialogScreen>();
    // Two inputs share the name Pause. The touch layer's button comes first and must not close the
    // dialog, which also leaves the dialog open for the second half.
    Engine::TouchInput::PressButton("Pause");
    Step();
    Engine::TouchInput::ReleaseButton("Pause");
    Settle();
    EXPECT_EQ(CurrentScreen(), "UIExitDialogScreen");

    // Ties the engine's Pause input to Escape. The key is then held for one frame, so that an
    // update sees it go down, and let go again.
    Engine::Input::BindButton("Pause", Engine::KeyCode::Escape);
    Engine::Input::SetKey(Engine::KeyCode::Escape, true);
    Step();
    Engine::Input::SetKey(Engine::KeyCode::Escape, false);
    Settle();
    EXPECT_EQ(CurrentScreen(), "UIMainMenuScreen");
}

TEST_F(MenuScreensTest, TheExitDialogsConfirmQuitsTheApplication) {
    Open<UIExitDialogScreen>();
    Click("UIExitDialogScreen", "Panel/Buttons/Confirm");
    // Quitting is read as a request from the runtime; the test itself goes on running.
    EXPECT_TRUE(runtime->IsQuitting());
}

TEST_F(MenuScreensTest, PauseThenSettingsThenTheBackKeyTwiceRestoresTheEarlierTimeScale) {
    // Deliberately not 1: a resume that simply set normal speed, and did not bring back the
    // earlier value, would fail at the end.
    Time::SetTimeScale(0.75f);
    Open<UIPauseMenuScreen>();
    EXPECT_EQ(Time::TimeScale(), 0.f);
    EXPECT_TRUE(Engine::AudioListener::IsPaused());
    Click("UIPauseMenuScreen", "Settings");

    // Settings and the pause menu both answer the back key. The pause menu comes into view through
    // the first press and must not use that same press to close as well.
    BackKey();
    EXPECT_EQ(CurrentScreen(), "UIPauseMenuScreen") << "one press goes back one screen";
    EXPECT_TRUE(GameManager::IsGamePaused());
    BackKey();
    EXPECT_EQ(CurrentScreen(), "UIMainMenuScreen");
    EXPECT_FALSE(GameManager::IsGamePaused());
    EXPECT_EQ(Time::TimeScale(), 0.75f);
    EXPECT_FALSE(Engine::AudioListener::IsPaused());
}

TEST_F(MenuScreensTest, AHiddenPauseScreenLeavesTheGamePausedWhenTheBackKeyIsPressed) {
    Open<UIPauseMenuScreen>();
    // The tutorial is chosen because it ignores the key. Settings would react itself and so hide
    // whether the pause screen did.
    Click("UIPauseMenuScreen", "Tutorial");
    BackKey();
    EXPECT_EQ(CurrentScreen(), "UITutorialMenuScreen");
    EXPECT_TRUE(GameManager::IsGamePaused()) << "the tutorial does not answer the key and the hidden pause screen must not";
}

TEST_F(MenuScreensTest, TheShowroomButtonOfThePauseMenuResumesAndLoadsTheShowroomOnTheCatalogue) {
    int loads = 0;
    // The handler writes to a local variable by reference, so it has to be removed before the test
    // ends.
    auto token = Engine::SceneManager::SceneLoaded().Add([&](Engine::Scene scene, Engine::LoadSceneMode) {
        if (scene.Name() == "ShowroomScene") ++loads;
    });
    Open<UIPauseMenuScreen>();
    Click("UIPauseMenuScreen", "Showroom");
    // Checked right after the click, before the two seconds in which the load is counted: the game
    // is resumed and the start mode set ahead of the new scene.
    EXPECT_FALSE(GameManager::IsGamePaused());
    EXPECT_EQ(ShowroomSceneManager::StartMode(), ShowroomSceneManager::ShowroomMode::Showroom);
    // Long enough for a second, unwanted load to show up in the count as well.
    runtime->RunFor(2.f);
    EXPECT_EQ(loads, 1);
    Engine::SceneManager::SceneLoaded().Remove(token);
}

TEST_F(MenuScreensTest, TheWeatherScreenShowsTheGameClockAndSetsWholeHoursAndMinutes) {
    auto* day = AddDayManager();
    Open<UIWeatherMenuScreen>();
    auto* screen = ViewportManager::GetScreen<UIWeatherMenuScreen>();
    EXPECT_EQ(screen->hourSlider->MainSlider()->Value(), 14.f);
    EXPECT_EQ(screen->minuteSlider->MainSlider()->Value(), 37.f);
    EXPECT_EQ(screen->hourSlider->valueText->GetText(), "14") << "the first show already reaches the hidden sliders";
    EXPECT_EQ(screen->minuteSlider->valueText->GetText(), "37");
    EXPECT_EQ(day->Now().Hour(), 14);
    EXPECT_EQ(day->Now().Minute(), 37);
    EXPECT_TRUE(GameManager::IsGamePaused());

    auto* hour = screen->hourSlider->MainSlider();
    // With whole numbers on, the slider would round the value itself. Switched off, 6.9 reaches
    // the screen, which has to cut it to 6, not round it to 7, and leave the minutes at 37.
    hour->SetWholeNumbers(false);
    hour->SetValue(6.9f);
    EXPECT_EQ(day->Now().Hour(), 6);
    EXPECT_EQ(day->Now().Minute(), 37);
}

TEST_F(MenuScreensTest, TheWeatherScreenResumesTheGameOnceItsHideHasEndedOnRealTime) {
    Time::SetTimeScale(1.f);
    Open<UIWeatherMenuScreen>();
    ASSERT_EQ(Time::TimeScale(), 0.f);
    // The time scale is 0 while the screen is open, so a hide that ran on game time would never
    // end and the game would stay paused.
    BackKey();
    EXPECT_EQ(CurrentScreen(), "UIMainMenuScreen");
    EXPECT_FALSE(GameManager::IsGamePaused());
    EXPECT_EQ(Time::TimeScale(), 1.f);
}

TEST_F(MenuScreensTest, WithoutADayManagerTheWeatherScreenLeavesTheClockAlone) {
    // The capture starts before the screen opens, so errors from opening it count as well as those
    // from moving the slider.
    Engine::Log::Capture log;
    Open<UIWeatherMenuScreen>();
    ViewportManager::GetScreen<UIWeatherMenuScreen>()->hourSlider->MainSlider()->SetValue(3.f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_TRUE(GameManager::IsGamePaused());
}

TEST_F(MenuScreensTest, TheRepairSplashGoesBackAfterJustOverTwoRealSecondsOncePerShowEvenAfterAReShowMidHide) {
    // With game time standing still, the splash can go back only if it counts real time.
    Time::SetTimeScale(0.f);
    const int ads = InterstitialRequests();
    Open<UICarRepairingScreen>();
    EXPECT_EQ(InterstitialRequests() - ads, 1);
    // Part of the splash's wait has already passed when Open returns, hence 1.4 seconds and not
    // nearly two. The full wait is measured in the second half, where it ends between 1.9 and 2.1
    // seconds.
    runtime->RunFor(1.4f);
    EXPECT_EQ(CurrentScreen(), "UICarRepairingScreen");
    // Stops at the first frame on which the screen changes, not after a fixed time, so that the
    // hide is still running for the second half.
    runtime->RunUntil([] { return CurrentScreen() != "UICarRepairingScreen"; }, 0.3f);
    EXPECT_EQ(CurrentScreen(), "UIMainMenuScreen");
    EXPECT_GT(Engine::Time::UnscaledTimeSinceStart(), 0.f);

    // Shown again while its hide still runs: it waits the two seconds again and goes back once.
    Step();
    // The case under test needs the hide to be running still; if it had ended, this would be just
    // an ordinary second show.
    ASSERT_TRUE(ViewportManager::GetScreen<UICarRepairingScreen>()->IsAnimating());
    // Shown directly and not through Open, so that the times below count from the moment of the
    // show.
    NorvixGames::VixGUI::ViewportManager::ChangeViewport(
        NorvixGames::VixGUI::Viewport::Create<UICarRepairingScreen>(0), true);
    runtime->RunFor(1.9f);
    EXPECT_EQ(CurrentScreen(), "UICarRepairingScreen");
    runtime->RunFor(0.2f);
    EXPECT_EQ(CurrentScreen(), "UIMainMenuScreen");
    // A timer left over from the first show, or one that fires again, would have time to act
    // within these three seconds.
    runtime->RunFor(3.f);
    EXPECT_EQ(CurrentScreen(), "UIMainMenuScreen") << "once per show";
}

TEST_F(MenuScreensTest, AMapButtonResumesTheGameAndStartsOneLoadHoweverOftenItIsTapped) {
    int loads = 0;
    auto token = Engine::SceneManager::SceneLoaded().Add([&](Engine::Scene scene, Engine::LoadSceneMode) {
        if (scene.Name() == "MapScene") ++loads;
    });
    Open<UIPauseMenuScreen>();
    Click("UIPauseMenuScreen", "Maps");
    // Read after the clicks that lead here, so that only the ads of the map button count.
    const int ads = InterstitialRequests();
    auto* button = Find("UIMapSelectMenuScreen", "Map MapScene")->GetComponent<UIMapSelectButton>();
    // LoadMap is called directly, twice without a frame between, which is the quickest double tap
    // there can be. The first call has to set the loading state at once for the second to be
    // ignored.
    button->LoadMap();
    EXPECT_FALSE(GameManager::IsGamePaused()) << "resumed before the load";
    EXPECT_TRUE(SceneLoadManager::Instance()->IsLoading());
    button->LoadMap();
    EXPECT_EQ(InterstitialRequests() - ads, 1) << "the second tap is ignored";
    ASSERT_TRUE(runtime->RunUntil([] { return !SceneLoadManager::Instance()->IsLoading(); }, 20.f));
    EXPECT_EQ(loads, 1);
    Engine::SceneManager::SceneLoaded().Remove(token);
}

TEST_F(MenuScreensTest, TheLevelParkButtonOfTheMapSelectLoadsTheLevelScene) {
    Click("UIMainMenuScreen", "Play");
    // Tells a missing button apart from one that is there but does not load its scene.
    ASSERT_NE(Find("UIMapSelectMenuScreen", "Map LevelScene"), nullptr);
    Click("UIMapSelectMenuScreen", "Map LevelScene");
    // The load runs over many frames; twenty seconds is only the limit for a load that hangs, and
    // the wait ends as soon as loading does.
    ASSERT_TRUE(runtime->RunUntil([] { return !SceneLoadManager::Instance()->IsLoading(); }, 20.f));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "LevelScene");
}

TEST_F(MenuScreensTest, AMapButtonNamingNoSceneLogsAndLoadsNothing) {
    auto* button = Find("UIMapSelectMenuScreen", "Map MapScene")->GetComponent<UIMapSelectButton>();
    // Changes the name on the button in this scene only. The error has to contain it, so that the
    // log tells which map is wrong.
    button->mapName = "Moon";
    Engine::Log::Capture log;
    button->LoadMap();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Moon"));
    // A refused load must not leave the manager in its loading state, where further taps would be
    // ignored.
    EXPECT_FALSE(SceneLoadManager::Instance()->IsLoading());
}

TEST_F(MenuScreensTest, AWheelRewardAddsItsCreditWithASaveAndAsksForAReview) {
    using NorvixGames::QuickDatabase::QuickDB;
    auto* credit = &NorvixGames::CurrencySystem::GameCurrencySettings::Instance()->Credit;
    const float before = credit->Value();
    const int reviews = ReviewRequests();
    // Hands out the wheel's 250 field directly, without a spin, so the amount is known and nothing
    // has to turn.
    Find("UIDailySpinMenuScreen", "Wheel/Spinner/Reward 250")->GetComponent<NorvixGames::TimedRewardSystem::FortuneWheelItem>()->OnReward();
    EXPECT_EQ(credit->Value(), before + 250.f);
    EXPECT_EQ(ReviewRequests() - reviews, 1);

    // Still measured against the first reading, so the count is now 2: one request from the 250
    // reward and one from this empty one.
    ViewportManager::GetScreen<UIDailySpinMenuScreen>()->GiveCredit(0);
    EXPECT_EQ(ReviewRequests() - reviews, 2) << "a zero reward still asks";
}

// A start of the game after this one: the currency loads its record as it would at boot.
float CreditAtNextStart() {
    // A separate currency object stands in for the next start; it shares nothing with the running
    // one but the identifier, which leads it to the same saved record. Loading also pays out a
    // held reward, so calling this can change what is saved.
    NorvixGames::CurrencySystem::GameCurrency next;
    next.Identifier = NorvixGames::CurrencySystem::GameCurrencySettings::Instance()->Credit.Identifier;
    next.LoadValue();
    return next.Value();
}

TEST_F(MenuScreensTest, ASpinIsSavedWithItsRewardHeldSoAGameEndedMidSpinIsPaidAtTheNextStartOnce) {
    using NorvixGames::QuickDatabase::QuickDB;
    auto* credit = &NorvixGames::CurrencySystem::GameCurrencySettings::Instance()->Credit;
    const float before = credit->Value();
    Open<UIDailySpinMenuScreen>();
    Click("UIDailySpinMenuScreen", "Spin");
    // The wheel picks the reward, so the amount is read and not written down here. While it is
    // held, the credit itself must not change yet.
    const float held = credit->Held();
    ASSERT_GT(held, 0.f) << "the picked reward is held while the wheel turns";
    EXPECT_FLOAT_EQ(credit->Value(), before);
    // The spin is already counted in the saved data while the wheel still turns, so ending the
    // game early does not give the spin back.
    EXPECT_EQ(QuickDB::Get("daily_spin", NorvixGames::TimedRewardSystem::TimedReward::SaveData{}).count, 1);

    // The game ends here: the next start pays the held reward, and the one after pays nothing more.
    EXPECT_FLOAT_EQ(CreditAtNextStart(), before + held);
    // Say the credit was 1000 and 250 is held: the first start reads 1250 and has to clear the
    // held amount in the record, so the second reads 1250 again and not 1500.
    EXPECT_FLOAT_EQ(CreditAtNextStart(), before + held);
}

TEST_F(MenuScreensTest, ASpinThatEndsPaysItsHeldRewardOnce) {
    auto* credit = &NorvixGames::CurrencySystem::GameCurrencySettings::Instance()->Credit;
    const float before = credit->Value();
    Open<UIDailySpinMenuScreen>();
    Click("UIDailySpinMenuScreen", "Spin");
    const float held = credit->Held();
    // Long enough for the wheel to stop and pay out.
    runtime->RunFor(11.f);
    EXPECT_FLOAT_EQ(credit->Value(), before + held);
    EXPECT_FLOAT_EQ(credit->Held(), 0.f);
    // The payout has to clear the held amount in the saved record too; otherwise the next start
    // would add it a second time.
    EXPECT_FLOAT_EQ(CreditAtNextStart(), before + held);
}

TEST_F(MenuScreensTest, TheSettingsScreenTakesOutItsSecondTabAndKeepsTheOthersInOrder) {
    Click("UIMainMenuScreen", "Settings");
    auto* manager = ViewportManager::GetScreen<UISettingsMenuScreen>()->panelManager.Get();
    std::vector<std::string> names;
    // The order matters here, so the names are compared as they come, unsorted.
    for (const auto& item : manager->Panels()) names.push_back(item.panel->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Panel Game", "Panel Vehicle", "Panel SteeringWheel", "Panel Graphics",
                                               "Panel Language"}));
    // The removed tab and its panel still exist in the scene but are switched off, which is why
    // they can be found here.
    EXPECT_FALSE(Find("UISettingsMenuScreen", "Tabs/Tab Controls")->ActiveSelf());
    EXPECT_FALSE(Find("UISettingsMenuScreen", "Panel Controls")->ActiveSelf());

    Click("UISettingsMenuScreen", "Tabs/Tab Graphics");
    // Indexes count the shortened list: Game 0, Vehicle 1, SteeringWheel 2, Graphics 3. Were
    // Controls still in it, Graphics would be 4.
    EXPECT_EQ(manager->CurrentIndex(), 3);
    EXPECT_TRUE(Find("UISettingsMenuScreen", "Panel Graphics")->ActiveSelf());
    EXPECT_FALSE(Find("UISettingsMenuScreen", "Panel Game")->ActiveSelf());
}

// Pictures of every screen, so a look at them shows what the player sees; none may be blank.
// Set DRIVE_SCREEN_CAPTURES to a folder to keep them.
TEST_F(MenuScreensTest, EveryScreenDrawsAPictureThatIsNotBlank) {
    // Gives the weather screen a clock to show.
    AddDayManager();
    CapturePicture("main-menu");
    Open<UIMapSelectMenuScreen>();
    CapturePicture("map-select");
    Open<UISettingsMenuScreen>();
    CapturePicture("settings");
    // Game is not in the list because the picture before the loop is taken with no tab clicked
    // yet.
    for (const char* tab : {"Vehicle", "SteeringWheel", "Graphics", "Language"}) {
        Click("UISettingsMenuScreen", std::string("Tabs/Tab ") + tab);
        CapturePicture(std::string("settings-") + tab);
    }
    Open<UITutorialMenuScreen>();
    CapturePicture("tutorial");
    Open<UIDailySpinMenuScreen>();
    CapturePicture("daily-spin");
    Open<UIExitDialogScreen>();
    CapturePicture("exit-dialog");
    // The review dialog is opened and closed by its own manager, not as a screen. It has to be
    // closed again so that it does not lie over the pictures that follow.
    NorvixGames::ReviewSystem::ReviewManager::OpenInGameReviewDialog();
    CapturePicture("review-dialog");
    NorvixGames::ReviewSystem::ReviewManager::CloseInGameReviewDialog();
    Open<UIPauseMenuScreen>();
    CapturePicture("pause");
    Open<UIWeatherMenuScreen>();
    CapturePicture("weather");
    Open<UICarRepairingScreen>();
    // A little way into the splash, and well before it goes back by itself after about two
    // seconds.
    runtime->RunFor(0.3f);
    CapturePicture("car-repairing");
}

} // namespace
} // namespace ContentTesting
