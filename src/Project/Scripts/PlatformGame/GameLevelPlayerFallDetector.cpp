/*
 * Passes a vehicle's entry into the fall area to the level manager, which chooses the respawn
 * place.
 */
#include "Project/Scripts/PlatformGame/GameLevelPlayerFallDetector.h"

#include "Project/Scripts/PlatformGame/GameLevelSceneManager.h"

namespace Project {

void GameLevelPlayerFallDetector::OnPlayerVehicleEnter(PlayerVehicleController*) {
    if (auto* manager = GameLevelSceneManager::Instance()) manager->OnPlayerFall();
}

} // namespace Project
