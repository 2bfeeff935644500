#include "Project/Scripts/Player/PlayerVehicleDriveManager.h"

#include <cmath>

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/Player/PlayerVehicleInput.h"
#include "Project/Scripts/Vehicles/DriveSystem/VehicleExitPoint.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDriverSeat.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Tweens.h"

namespace Project {

using NorvixGames::Vehicle::DriveSystem::IDrivableVehicle;

PlayerVehicleController* PlayerVehicleDriveManager::VehicleController() const {
    return dynamic_cast<PlayerVehicleController*>(vehicle.Get());
}

void PlayerVehicleDriveManager::OnInitialize() {
    characterController = playerController->GetComponentInChildren<Engine::CharacterController>(true);
    vehicleInput = playerController->GetComponent<PlayerVehicleInput>();
}

bool PlayerVehicleDriveManager::CanGetOffVehicle() {
    auto* game = GameManager::Instance();
    if (game && !game->CanPlayerGetOffVehicle) return false;
    if (isInAction) return false;
    auto* car = VehicleController();
    if (!car) return false;
    // Either way: a car rolling backwards fast is no place to step out of.
    if (std::fabs(car->Speed()) > MaxGetOffSpeed) return false;
    auto* exits = car->ExitPoints.Get();
    Engine::Transform* exitPoint = nullptr;
    return exits && exits->TryGetAvailableExitPoint(exitPoint);
}

void PlayerVehicleDriveManager::KillMoves() {
    rotateMove.Kill();
    jumpMove.Kill();
}

void PlayerVehicleDriveManager::OnEnterVehicle(IDrivableVehicle* newVehicle) {
    vehicle = newVehicle;
    isInAction = true;
    auto* car = dynamic_cast<PlayerVehicleController*>(newVehicle);
    auto* characterObject = playerController->Character();
    if (characterObject) {
        characterObject->SetActive(false);
        Engine::Transform* seat = nullptr;
        if (car && car->DriverSeat) seat = car->DriverSeat->SitPoint.Get();
        if (!seat && newVehicle) seat = newVehicle->GetTransform();
        Engine::Transform* body = characterObject->GetTransform();
        body->SetParent(seat, true);
        KillMoves();
        Engine::Vector3 seated = characterController ? characterController->Center() * -1.f : Engine::Vector3::Zero();
        rotateMove = Engine::Tweens::LocalRotate(body, Engine::Quaternion::Identity(), MoveDuration);
        jumpMove = Engine::Tweens::LocalJump(body, seated, -0.1f, 1, MoveDuration);
        Engine::Ref<PlayerController> owner = playerController;
        jumpMove.OnComplete([this, owner] {
            if (!owner) return;
            isInAction = false;
            if (auto* camera = playerController->PlayerCamera.Get()) camera->SetActive(false);
        });
    } else {
        isInAction = false;
    }
    if (auto* input = vehicleInput.Get()) input->vehicle = car;
    OnVehicleChanged.Raise();
}

void PlayerVehicleDriveManager::OnExitVehicle(IDrivableVehicle* oldVehicle) {
    // A forced get-off can come during the seating move; its tweens must not finish afterwards.
    KillMoves();
    isInAction = true;
    auto* car = dynamic_cast<PlayerVehicleController*>(oldVehicle);
    Engine::Transform* exitPoint = nullptr;
    if (car && car->ExitPoints) car->ExitPoints->TryGetAvailableExitPoint(exitPoint);
    if (auto* camera = playerController->PlayerCamera.Get()) camera->SetActive(true);

    auto* characterObject = playerController->Character();
    if (characterObject) {
        Engine::Transform* body = characterObject->GetTransform();
        body->SetParent(playerController->GetTransform(), true);
        Engine::Vector3 target;
        float yaw;
        if (exitPoint) {
            target = exitPoint->Position();
            yaw = exitPoint->EulerAngles().y;
        } else if (auto* vehicleTransform = oldVehicle ? oldVehicle->GetTransform() : nullptr) {
            // No free exit point (a forced change): beside the vehicle, facing its way.
            float halfWidth = characterController ? characterController->Radius() : 0.5f;
            target = vehicleTransform->Position() - vehicleTransform->Right() * (1.5f + halfWidth);
            yaw = vehicleTransform->EulerAngles().y;
        } else {
            target = body->Position();
            yaw = body->EulerAngles().y;
        }
        body->SetRotation(Engine::Quaternion::Euler(Engine::Vector3(0.f, yaw, 0.f)));
        jumpMove = Engine::Tweens::Jump(body, target, -0.25f, 1, MoveDuration);
        Engine::Ref<PlayerController> owner = playerController;
        jumpMove.OnComplete([this, owner] {
            if (!owner) return;
            isInAction = false;
            if (auto* characterObject = playerController->Character()) characterObject->SetActive(true);
        });
    } else {
        isInAction = false;
    }
    if (auto* input = vehicleInput.Get()) input->vehicle = nullptr;
    vehicle = nullptr;
    OnVehicleChanged.Raise();
}

void PlayerVehicleDriveManager::SetupVehicleComponents(PlayerVehicleController* target, bool enabled) {
    if (auto* input = vehicleInput.Get()) input->vehicle = enabled ? target : nullptr;
}

} // namespace Project
