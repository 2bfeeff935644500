/*
 * Drives the level scene from the first start to the last completion. Once the vehicle exists, the
 * start routine keeps the player in it and starts the first uncompleted level. Falls go to the
 * last checkpoint or else to the level's start, and completions go to the registered presenter.
 * The last checkpoint is static, so checkpoints can set it without an instance, and it is cleared
 * whenever a level starts or completes.
 */
#include "Project/Scripts/PlatformGame/GameLevelSceneManager.h"

#include <string>

#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/PlatformGame/GameLevel.h"
#include "Project/Scripts/PlatformGame/GameLevelCheckpoint.h"
#include "Project/Scripts/PlatformGame/IGameLevelPresenter.h"
#include "engine/ui/Sprite.h"
#include "Project/Scripts/Vehicles/PlayerVehicleStartPoint.h"
#include "engine/core/Log.h"

namespace Project {

namespace {
const char* TypeName(GameLevel::LevelType type) {
    return type == GameLevel::LevelType::Parking ? "parking" : "platform";
}
} // namespace

GameLevel* GameLevelSceneManager::StartedLevel() const { return startedLevel.Get(); }

GameLevelCheckpoint* GameLevelSceneManager::LastCheckpoint() { return lastCheckpoint.Get(); }

void GameLevelSceneManager::SetLastCheckpoint(GameLevelCheckpoint* checkpoint) { lastCheckpoint = checkpoint; }

void GameLevelSceneManager::OnCreated() {
    SingletonComponent::OnCreated();
    // Only the active instance registers, so a duplicate manager cannot take over the screens.
    if (IsActiveInstance()) IGameLevelScreens::SetCurrent(this);
}

void GameLevelSceneManager::OnDestroy() {
    // The comparison keeps a duplicate's destruction from clearing the active manager's
    // registration.
    if (IGameLevelScreens::Current() == this) IGameLevelScreens::SetCurrent(nullptr);
}

std::vector<GameLevel*> GameLevelSceneManager::PresentLevels() const {
    std::vector<GameLevel*> present;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (auto* level = levels[i].Get()) present.push_back(level);
        else Engine::Log::Warning("Level list entry " + std::to_string(i) + " is missing; skipped");
    }
    return present;
}

std::vector<IGameLevel*> GameLevelSceneManager::Levels() const {
    auto present = PresentLevels();
    return {present.begin(), present.end()};
}

Engine::Sprite* GameLevelSceneManager::LevelPreview() const { return levelPreview.Get(); }

int GameLevelSceneManager::FindLevel(const IGameLevel* level) const {
    if (!level) return 0;
    // Counted as Levels lists them: missing entries take no place.
    int place = 0;
    // With a list of A, a missing entry and C, C gets place 2, which matches its position in
    // Levels.
    for (const auto& entry : levels) {
        auto* each = entry.Get();
        if (!each) continue;
        ++place;
        if (static_cast<const IGameLevel*>(each) == level) return place;
    }
    return 0;
}

void GameLevelSceneManager::StartLevel(IGameLevel* started) {
    // The cast gives null both for a null argument and for an IGameLevel that is not a GameLevel,
    // so either one ends in the error below.
    auto* level = dynamic_cast<GameLevel*>(started);
    if (!level) {
        Engine::Log::Error("No level to start");
        return;
    }
    // Switches off the requested level too if it was active; it is switched on again below, so a
    // restart goes through the same steps as a first start.
    for (auto* each : PresentLevels()) each->GetSceneObject()->SetActive(false);
    if (auto* waiting = lobby.Get()) waiting->SetActive(false);
    // A checkpoint of the level played before must not catch this level's falls.
    lastCheckpoint = nullptr;
    startedLevel = level;
    level->GetSceneObject()->SetActive(true);
    level->StartLevel();
    Engine::Log::Info("Level " + std::to_string(FindLevel(level)) + " started: " + level->GetSceneObject()->Name() +
                      " (" + TypeName(level->levelType) + ")");
    if (auto* presenter = IGameLevelPresenter::Current()) presenter->OpenPlayMenu();
}

bool GameLevelSceneManager::CanPlayNextLevel() const {
    for (auto* level : PresentLevels())
        if (!level->IsCompleted()) return true;
    return false;
}

void GameLevelSceneManager::StartNextLevel() {
    // The search begins at the front each time: with levels 1 and 3 completed, level 2 starts.
    // Only when all present levels are completed does the showroom load.
    for (auto* level : PresentLevels())
        if (!level->IsCompleted()) {
            StartLevel(level);
            return;
        }
    GameManager::LoadShowroom(ShowroomSceneManager::ShowroomMode::MainMenu);
}

void GameLevelSceneManager::OnPlayerFall() {
    if (auto* checkpoint = lastCheckpoint.Get()) {
        checkpoint->RespawnPlayer();
    } else if (auto* level = startedLevel.Get()) {
        // A fall is no new start: the level pays once per start.
        level->RespawnAtStart();
    }
    // Requested after the respawn, and also when there was neither a checkpoint nor a started
    // level.
    NorvixGames::Monetization::GlobalInterstitialAdManager::Show();
}

void GameLevelSceneManager::OnLevelComplete() {
    // From here on a fall leads back to the level's start, not to a checkpoint of the finished
    // run.
    lastCheckpoint = nullptr;
    auto* level = startedLevel.Get();
    if (!level) return;
    // The level has already saved its completion by now, so a screen that asks CanPlayNextLevel
    // gets an answer that includes it.
    if (auto* presenter = IGameLevelPresenter::Current()) presenter->OpenLevelComplete(*level);
    else Engine::Log::Warning("No level screens registered to show the completion of " + level->GetSceneObject()->Name());
}

void GameLevelSceneManager::Start() { StartCoroutine(StartRoutine()); }

Engine::Routine GameLevelSceneManager::StartRoutine() {
    co_await Engine::WaitUntil([] { return GameManager::PlayerVehicle() != nullptr; });
    if (auto* game = GameManager::Instance()) game->SetCanNotGetOffVehicle();
    co_await Engine::NextFrame{};
    StartNextLevel();
}

} // namespace Project
