/*
 * Shows the finished level's result and leads on to the next level, the main menu or the settings.
 * Showing the screen asks for a review and an interstitial ad; the level's data arrives separately
 * through Initialize, which GameLevelScreensPresenter calls right after opening the screen.
 * Initialize and NextLevel look up the current IGameLevelScreens at each call and do nothing
 * without one.
 */
#include "Project/Scripts/UI/Screens/UIGameLevelCompleteScreen.h"

#include <string>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "NorvixGames/ReviewSystem/ReviewManager.h"
#include "NorvixGames/Utilities/ComponentExtensions.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/PlatformGame/IGameLevelScreens.h"
#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "Project/Scripts/UI/Screens/UISettingsMenuScreen.h"
#include "engine/core/Log.h"
#include "engine/localization/LocalizeStringEvent.h"

namespace Project {

using NorvixGames::Monetization::GlobalInterstitialAdManager;
using NorvixGames::Utilities::ComponentExtensions;

namespace {

void SetVariable(const Engine::Ref<Engine::Text>& text, const char* name, std::string value) {
    if (!text) return;
    auto* event = ComponentExtensions::GetOrAddLocalizedTextEvent(text.Get());
    // A text whose string lacks the variable is logged and not refreshed.
    if (!event->StringReference().SetVariable(name, std::move(value))) {
        Engine::Log::Error("'" + text->GetSceneObject()->Name() + "' has no string variable \"" + name + "\"");
        return;
    }
    event->RefreshString();
}

} // namespace

void UIGameLevelCompleteScreen::Start() {
    if (nextLevelButton) nextLevelButton->OnClick.AddListener(this, &UIGameLevelCompleteScreen::NextLevel);
    if (mainMenuButton) mainMenuButton->OnClick.AddListener(this, &UIGameLevelCompleteScreen::MainMenu);
    if (settingsButton) settingsButton->OnClick.AddListener(this, &UIGameLevelCompleteScreen::Settings);
}

void UIGameLevelCompleteScreen::OnScreenLoad() {
    UIScreen::OnScreenLoad();
    NorvixGames::ReviewSystem::ReviewManager::OpenReviewDialog();
    GlobalInterstitialAdManager::Show();
}

void UIGameLevelCompleteScreen::Initialize(IGameLevel* gameLevel) {
    auto* manager = IGameLevelScreens::Current();
    // Without a manager or a level the controls keep what they showed before.
    if (!manager || !gameLevel) return;
    // Set on each call, so a button hidden after the last level comes back when a next one can be
    // played.
    if (nextLevelButton) nextLevelButton->GetSceneObject()->SetActive(manager->CanPlayNextLevel());
    if (levelPreviewImage) {
        levelPreviewImage->SetSprite(manager->LevelPreview());
        // Without a picture the image would be a plain white box.
        levelPreviewImage->SetEnabled(manager->LevelPreview() != nullptr);
    }
    // Without currency settings the reward text is left as it is, while the level number is still
    // set.
    if (auto* settings = NorvixGames::CurrencySystem::GameCurrencySettings::Instance())
        SetVariable(earnText, RewardVariable, settings->Credit.ToStringVal(gameLevel->RewardCredits(), true, true, true));
    // FindLevel's result is shown with no offset: a result of 3 reads as "3".
    SetVariable(levelText, LevelVariable, std::to_string(manager->FindLevel(gameLevel)));
}

void UIGameLevelCompleteScreen::NextLevel() {
    if (auto* manager = IGameLevelScreens::Current()) manager->StartNextLevel();
}

void UIGameLevelCompleteScreen::MainMenu() {
    // The ad is requested before the menu load starts.
    GlobalInterstitialAdManager::Show();
    GameManager::LoadMainMenu();
}

void UIGameLevelCompleteScreen::Settings() { ScreenNavigation::Open<UISettingsMenuScreen>(); }

} // namespace Project
