/*
 * Runs one level from start to payment. Initialize collects the start point, finish points and
 * parking areas and subscribes to their completion events; StartLevel reopens them and places the
 * vehicle. Whichever of them fires first leads to OnLevelComplete, which saves, pays and informs
 * the scene's level manager.
 */
#include "Project/Scripts/PlatformGame/GameLevel.h"

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "Project/Common/Scripts/Scriptables/GameSettings.h"
#include "Project/Scripts/PlatformGame/GameLevelSceneManager.h"
#include "Project/Scripts/PlatformGame/ParkingArea.h"
#include "Project/Scripts/PlatformGame/PlatformFinishPoint.h"
#include "Project/Scripts/Vehicles/PlayerVehicleStartPoint.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Project {

using NorvixGames::QuickDatabase::QuickDB;

GameLevel::GameLevel() : identifier(Engine::Guid::NewGuid()) {}

// The sibling index counts from 0, so the first child is level 1. Reordering the objects renumbers
// the levels, but saved completion stays with the identifier.
int GameLevel::Level() const { return GetTransform()->SiblingIndex() + 1; }

float GameLevel::RewardCredits() const {
    auto* settings = Scriptables::GameSettings::Instance();
    if (!settings) return 0.f;
    return static_cast<float>(levelType == LevelType::Parking ? settings->earnCreditPerParkingComplete
                                           : settings->earnCreditPerPlatformComplete);
}

bool GameLevel::IsCompleted() const { return QuickDB::Get<SaveData>(identifier, SaveData{}).isCompleted; }

void GameLevel::SetIsCompleted(bool value) { QuickDB::Set<SaveData>(identifier, SaveData{value}); }

void GameLevel::Initialize() {
    // A second pass would subscribe the handlers again and list each point twice.
    if (isInitialized) return;
    isInitialized = true;
    vehicleStartPoint = GetComponentInChildren<PlayerVehicleStartPoint>(true);
    for (auto* finish : GetComponentsInChildren<PlatformFinishPoint>(true)) {
        finish->OnComplete.Add(this, &GameLevel::OnLevelComplete);
        finishPoints.emplace_back(finish);
    }
    for (auto* area : GetComponentsInChildren<ParkingArea>(true)) {
        area->OnParkingComplete.Add(this, &GameLevel::OnLevelComplete);
        parkingAreas.emplace_back(area);
    }
}

void GameLevel::StartLevel() {
    Initialize();
    // The only place that reopens payment. A level completed earlier therefore pays again when it
    // is started anew, but not after a mere respawn.
    isPaid = false;
    for (auto& finish : finishPoints)
        if (finish) finish->ResetCompletion();
    for (auto& area : parkingAreas)
        if (area) area->ResetCompletion();
    RespawnAtStart();
}

void GameLevel::RespawnAtStart() {
    // Lets a respawn work even if StartLevel has not run yet, since the start point is unknown
    // until then.
    Initialize();
    if (auto* start = vehicleStartPoint.Get()) start->Respawn();
    else Engine::Log::Error("Level " + GetSceneObject()->Name() + " has no vehicle start point");
}

void GameLevel::OnLevelComplete() {
    // A second finish point of the same run must not pay again.
    if (isPaid) return;
    isPaid = true;
    // Stored before the manager is told, so that its search for an uncompleted level already
    // passes over this one.
    SetIsCompleted(true);
    if (auto* currencies = NorvixGames::CurrencySystem::GameCurrencySettings::Instance())
        currencies->Credit.Increase(RewardCredits(), true);
    if (auto* manager = GameLevelSceneManager::Instance()) manager->OnLevelComplete();
}

} // namespace Project
