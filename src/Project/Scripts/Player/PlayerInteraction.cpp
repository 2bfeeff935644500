#include "Project/Scripts/Player/PlayerInteraction.h"

#include "Project/Scripts/Interaction/Interactable.h"
#include "Project/Scripts/Interaction/InteractionCollider.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/Vehicles/Managers/VehicleCameraManager.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Project {

Interactable* PlayerInteraction::Target() const {
    auto* hit = collider.Get();
    return hit ? hit->Source() : nullptr;
}

void PlayerInteraction::OnUpdate() {
    collider = nullptr;
    if (auto* vehicle = playerController->VehicleDriveController.VehicleController()) {
        auto* cameras = vehicle->CameraManager.Get();
        if (!cameras || !cameras->IsInteriorCameraActive()) return;
    }
    // A scene may hand the main camera on (the first-person view to a vehicle's interior view):
    // a camera switched off no longer looks anywhere, so the ray follows the one now in use.
    if (!mainCamera || !mainCamera->IsActiveAndEnabled()) mainCamera = Engine::Camera::Main();
    auto* camera = mainCamera.Get();
    if (!camera) return;

    Engine::Ray ray = camera->ViewportPointToRay(Engine::Vector3(0.5f, 0.5f, 0.f));
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray.Origin(), ray.Direction(), hit, MaxDistance, -1,
                                  Engine::QueryTriggerInteraction::Ignore))
        return;
    auto* hitCollider = hit.collider.Get();
    if (!hitCollider) return;
    collider = hitCollider->GetComponent<InteractionCollider>();
    if (auto* target = Target()) target->RunCommands(playerController);
}

} // namespace Project
