/*
 * Waits in a coroutine for the game manager to report a player vehicle, then places it here;
 * Respawn does nothing without one.
 */
#include "Project/Scripts/Vehicles/PlayerVehicleStartPoint.h"

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Project {

void PlayerVehicleStartPoint::Respawn() {
    auto* vehicle = GameManager::PlayerVehicle();
    if (!vehicle) return;
    // The pose is set before activation, so an inactive vehicle does not become active at its old
    // place.
    vehicle->Transport(GetTransform()->Position(), GetTransform()->Rotation());
    vehicle->GetSceneObject()->SetActive(true);
}

void PlayerVehicleStartPoint::Start() { StartCoroutine(WaitAndRespawn()); }

Engine::Routine PlayerVehicleStartPoint::WaitAndRespawn() {
    co_await Engine::WaitUntil([] { return GameManager::PlayerVehicle() != nullptr; });
    Respawn();
}

} // namespace Project
