/*
 * Sets up the main menu by hiding two of its buttons and connecting each button to a handler. Five
 * handlers open a screen through ScreenNavigation; TuningGarage instead asks for an interstitial
 * and hands over to the scene's game manager.
 */
#include "Project/Scripts/UI/Screens/UIMainMenuScreen.h"

#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "Project/Scripts/UI/Screens/UIDailySpinMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIExitDialogScreen.h"
#include "Project/Scripts/UI/Screens/UIMapSelectMenuScreen.h"
#include "Project/Scripts/UI/Screens/UISettingsMenuScreen.h"
#include "Project/Scripts/UI/Screens/UITutorialMenuScreen.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Project {

using NorvixGames::Monetization::GlobalInterstitialAdManager;

void UIMainMenuScreen::Start() {
    // The quit button and the settings box start hidden, yet both are bound below, so they work if
    // something shows them later.
    if (quitButton) quitButton->GetSceneObject()->SetActive(false);
    if (settingsBoxButton) settingsBoxButton->GetSceneObject()->SetActive(false);
    auto bind = [this](const Engine::Ref<Engine::Button>& button, void (UIMainMenuScreen::*handler)()) {
        // A button the scene leaves unset is skipped, and the rest are still bound.
        if (button) button->OnClick.AddListener(this, handler);
    };
    bind(quitButton, &UIMainMenuScreen::Quit);
    bind(playButton, &UIMainMenuScreen::Play);
    bind(settingsButton, &UIMainMenuScreen::SettingsMenu);
    bind(settingsBoxButton, &UIMainMenuScreen::SettingsMenu);
    bind(fortuneWheelButton, &UIMainMenuScreen::FortuneWheel);
    bind(tutorialButton, &UIMainMenuScreen::TutorialMenu);
    bind(showroomButton, &UIMainMenuScreen::Showroom);
    bind(tuningGarageButton, &UIMainMenuScreen::TuningGarage);
}

void UIMainMenuScreen::Play() { ScreenNavigation::Open<UIMapSelectMenuScreen>(); }
void UIMainMenuScreen::SettingsMenu() { ScreenNavigation::Open<UISettingsMenuScreen>(); }
void UIMainMenuScreen::FortuneWheel() { ScreenNavigation::Open<UIDailySpinMenuScreen>(); }
void UIMainMenuScreen::TutorialMenu() { ScreenNavigation::Open<UITutorialMenuScreen>(); }
// Only opens the exit dialog; nothing is closed here.
void UIMainMenuScreen::Quit() { ScreenNavigation::Open<UIExitDialogScreen>(); }

void UIMainMenuScreen::Showroom() {
    GlobalInterstitialAdManager::Show();
    Engine::Log::Warning("UIVehicleSelectMenuScreen is not registered");
}

void UIMainMenuScreen::TuningGarage() {
    // The ad is asked for before the manager is looked up, so the request is made even in a scene
    // that has none.
    GlobalInterstitialAdManager::Show();
    if (auto* game = GameManager::Instance()) game->CustomizeVehicle(nullptr);
    else Engine::Log::Warning("No game manager in this scene to open the tuning garage.");
}

} // namespace Project
