/*
 * Remembers itself as the place to return to once the player vehicle drives in. Awake prepares a
 * start point component on the respawn object, and RespawnPlayer uses it when the level manager
 * handles a fall.
 */
#include "Project/Scripts/PlatformGame/GameLevelCheckpoint.h"

#include "Project/Scripts/PlatformGame/GameLevelSceneManager.h"
#include "Project/Scripts/Vehicles/PlayerVehicleStartPoint.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Project {

void GameLevelCheckpoint::Awake() {
    auto* point = vehicleRespawnPoint.Get();
    if (!point) {
        Engine::Log::Error("Checkpoint " + GetSceneObject()->Name() + " has no vehicle respawn point");
        return;
    }
    // Inactive, so that its start point never moves the vehicle on a first frame of its own.
    auto* object = point->GetSceneObject();
    object->SetActive(false);
    auto* respawner = object->GetComponent<PlayerVehicleStartPoint>();
    // A start point already placed on the object is reused; one is added only when none is there.
    vehicleRespawner = respawner ? respawner : object->AddComponent<PlayerVehicleStartPoint>();
}

void GameLevelCheckpoint::RespawnPlayer() {
    if (auto* respawner = vehicleRespawner.Get()) respawner->Respawn();
}

// The latest entry wins, so driving back through an earlier checkpoint makes that one current
// again.
void GameLevelCheckpoint::OnPlayerVehicleEnter(PlayerVehicleController*) {
    GameLevelSceneManager::SetLastCheckpoint(this);
}

} // namespace Project
