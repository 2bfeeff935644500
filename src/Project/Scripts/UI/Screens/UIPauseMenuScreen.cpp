/*
 * Pauses the game when the screen loads and resumes it through ContinueGame, which the close
 * button, the continue button and the back key all reach. The other entries either open a
 * sub-screen without resuming the game, or ask for the review dialog and an ad and then load the
 * showroom in one of two modes.
 */
#include "Project/Scripts/UI/Screens/UIPauseMenuScreen.h"

#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "NorvixGames/ReviewSystem/ReviewManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "Project/Scripts/UI/Screens/UIDailySpinMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIExitDialogScreen.h"
#include "Project/Scripts/UI/Screens/UIMapSelectMenuScreen.h"
#include "Project/Scripts/UI/Screens/UISettingsMenuScreen.h"
#include "Project/Scripts/UI/Screens/UITutorialMenuScreen.h"

namespace Project {

using NorvixGames::Monetization::GlobalInterstitialAdManager;
using NorvixGames::ReviewSystem::ReviewManager;

void UIPauseMenuScreen::Start() {
    auto bind = [this](const Engine::Ref<Engine::Button>& button, void (UIPauseMenuScreen::*handler)()) {
        // Buttons the scene leaves unset are skipped.
        if (button) button->OnClick.AddListener(this, handler);
    };
    bind(closeButton, &UIPauseMenuScreen::ContinueGame);
    bind(continueButton, &UIPauseMenuScreen::ContinueGame);
    bind(settingsButton, &UIPauseMenuScreen::SettingsMenu);
    bind(fortuneWheelButton, &UIPauseMenuScreen::FortuneWheel);
    bind(tutorialButton, &UIPauseMenuScreen::TutorialMenu);
    bind(showroomButton, &UIPauseMenuScreen::Showroom);
    bind(tuningGarageButton, &UIPauseMenuScreen::TuningGarage);
    bind(mapsButton, &UIPauseMenuScreen::MapsMenu);
}

// Hidden behind a sub-screen it does not answer, so the game stays paused there.
void UIPauseMenuScreen::Update() {
    if (IsLoaded() && ScreenNavigation::BackKeyDown()) ContinueGame();
}

void UIPauseMenuScreen::OnScreenLoad() {
    UIScreen::OnScreenLoad();
    // The pause belongs to the screen's load and not to Start, which only binds the buttons.
    GameManager::PauseGame();
}

// The only place in this class that resumes the game, so a new way back into play should go
// through here to lift the pause.
void UIPauseMenuScreen::ContinueGame() {
    GameManager::ContinueGame();
    BackPreviousScreen();
}

void UIPauseMenuScreen::SettingsMenu() { ScreenNavigation::Open<UISettingsMenuScreen>(); }
void UIPauseMenuScreen::FortuneWheel() { ScreenNavigation::Open<UIDailySpinMenuScreen>(); }
void UIPauseMenuScreen::TutorialMenu() { ScreenNavigation::Open<UITutorialMenuScreen>(); }
void UIPauseMenuScreen::MapsMenu() { ScreenNavigation::Open<UIMapSelectMenuScreen>(); }
void UIPauseMenuScreen::Exit() { ScreenNavigation::Open<UIExitDialogScreen>(); }

// Differs from TuningGarage only in the mode given to LoadShowroom; both ask for the review dialog
// and the ad before the load is started.
void UIPauseMenuScreen::Showroom() {
    ReviewManager::OpenReviewDialog();
    GlobalInterstitialAdManager::Show();
    GameManager::LoadShowroom(ShowroomSceneManager::ShowroomMode::Showroom);
}

void UIPauseMenuScreen::TuningGarage() {
    ReviewManager::OpenReviewDialog();
    GlobalInterstitialAdManager::Show();
    GameManager::LoadShowroom(ShowroomSceneManager::ShowroomMode::Tuning);
}

} // namespace Project
