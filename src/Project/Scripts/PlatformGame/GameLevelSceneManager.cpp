#include "Project/Scripts/PlatformGame/GameLevelSceneManager.h"

#include <string>

#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/PlatformGame/GameLevel.h"
#include "Project/Scripts/PlatformGame/GameLevelCheckpoint.h"
#include "Project/Scripts/PlatformGame/IGameLevelScreens.h"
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

std::vector<GameLevel*> GameLevelSceneManager::PresentLevels() const {
    std::vector<GameLevel*> present;
    for (size_t i = 0; i < Levels.size(); ++i) {
        if (auto* level = Levels[i].Get()) present.push_back(level);
        else Engine::Log::Warning("Level list entry " + std::to_string(i) + " is missing; skipped");
    }
    return present;
}

int GameLevelSceneManager::FindLevel(const GameLevel* level) const {
    if (!level) return 0;
    for (size_t i = 0; i < Levels.size(); ++i)
        if (Levels[i].Get() == level) return static_cast<int>(i) + 1;
    return 0;
}

void GameLevelSceneManager::StartLevel(GameLevel* level) {
    if (!level) {
        Engine::Log::Error("No level to start");
        return;
    }
    for (auto* each : PresentLevels()) each->GetSceneObject()->SetActive(false);
    if (auto* waiting = lobby.Get()) waiting->SetActive(false);
    // A checkpoint of the level played before must not catch this level's falls.
    lastCheckpoint = nullptr;
    startedLevel = level;
    level->GetSceneObject()->SetActive(true);
    level->StartLevel();
    Engine::Log::Info("Level " + std::to_string(FindLevel(level)) + " started: " + level->GetSceneObject()->Name() +
                      " (" + TypeName(level->levelType) + ")");
    if (auto* screens = IGameLevelScreens::Current()) screens->OpenPlayMenu();
}

bool GameLevelSceneManager::CanPlayNextLevel() const {
    for (auto* level : PresentLevels())
        if (!level->IsCompleted()) return true;
    return false;
}

void GameLevelSceneManager::StartNextLevel() {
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
        level->StartLevel();
    }
    NorvixGames::Monetization::GlobalInterstitialAdManager::Show();
}

void GameLevelSceneManager::OnLevelComplete() {
    lastCheckpoint = nullptr;
    auto* level = startedLevel.Get();
    if (!level) return;
    if (auto* screens = IGameLevelScreens::Current()) screens->OpenLevelComplete(*level);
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
