#include "Project/Scripts/Vehicles/PlayerVehicleSpawner.h"

#include "Project/Scripts/Scriptables/VehicleGarageData.h"
#include "Project/Scripts/Vehicles/PlayerTrailerController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Project {

using Engine::SceneObject;

PlayerVehicleController* PlayerVehicleSpawner::SpawnedVehicle() const { return spawnedVehicle.Get(); }

PlayerTrailerController* PlayerVehicleSpawner::SpawnedTrailer() const { return spawnedTrailer.Get(); }

void PlayerVehicleSpawner::Awake() {
    auto* garage = VehicleGarageData::Instance();
    if (!garage) {
        Engine::Log::Error("PlayerVehicleSpawner: VehicleGarageData not found");
        return;
    }
    garage->LoadVehicle();
    garage->LoadTrailer();
}

void PlayerVehicleSpawner::OnEnable() {
    if (auto* garage = VehicleGarageData::Instance()) garage->OnSelectionChanged.Add(this, &PlayerVehicleSpawner::SpawnVehicle);
}

void PlayerVehicleSpawner::OnDisable() {
    if (auto* garage = VehicleGarageData::Instance())
        garage->OnSelectionChanged.Remove(this, &PlayerVehicleSpawner::SpawnVehicle);
}

void PlayerVehicleSpawner::Start() { SpawnVehicle(); }

void PlayerVehicleSpawner::OnDestroy() {
    StopAllCoroutines();
    ReleaseOperations();
}

void PlayerVehicleSpawner::ReleaseOperations() {
    vehicleOperation.Release();
    trailerOperation.Release();
}

void PlayerVehicleSpawner::SpawnVehicle() {
    ++spawnCount;
    if (spawnRoutine) StopCoroutine(spawnRoutine);
    spawnRoutine = 0;
    ReleaseOperations();
    // An instance whose handle is gone already reads as released; each is given back once.
    if (auto* vehicle = spawnedVehicle.Get()) Engine::AssetSystem::ReleaseInstance(vehicle->GetSceneObject());
    spawnedVehicle = nullptr;
    if (auto* trailer = spawnedTrailer.Get()) Engine::AssetSystem::ReleaseInstance(trailer->GetSceneObject());
    spawnedTrailer = nullptr;
    spawnRoutine = StartCoroutine(SpawnRoutine(spawnCount));
}

Engine::Routine PlayerVehicleSpawner::SpawnRoutine(uint64_t spawn) {
    auto* garage = VehicleGarageData::Instance();
    const auto* vehicleData = garage ? garage->SelectedVehicle() : nullptr;
    if (!vehicleData) co_return;
    auto* own = GetTransform();
    InstanceHandle vehicleOp = vehicleData->Template.InstantiateAsync(own->Position(), own->Rotation());
    vehicleOperation = vehicleOp;
    auto vehicleDone = [vehicleOp] { return !vehicleOp.IsValid() || vehicleOp.IsDone(); };
    co_await Engine::WaitUntil(vehicleDone);
    if (!IsCurrent(spawn)) {
        vehicleOp.Release();
        co_return;
    }
    if (!vehicleOp.Succeeded()) co_return;
    SceneObject* object = vehicleOp.Result().Get();
    auto* vehicle = object ? object->GetComponent<PlayerVehicleController>() : nullptr;
    if (!vehicle) {
        Engine::Log::Error("PlayerVehicleSpawner: the template at '" + vehicleData->Template.address +
                           "' has no PlayerVehicleController");
        vehicleOp.Release();
        co_return;
    }
    spawnedVehicle = vehicle;
    if (!spawnTrailer) co_return;

    co_await Engine::WaitForSeconds{0.1f};
    garage = VehicleGarageData::Instance();
    const auto* trailerData = garage ? garage->SelectedTrailer() : nullptr;
    auto* hitchedTo = spawnedVehicle.Get();
    if (!trailerData || !hitchedTo) co_return;
    Engine::Transform* hitch = hitchedTo->TrailerAttachPoint ? hitchedTo->TrailerAttachPoint.Get() : hitchedTo->GetTransform();
    InstanceHandle trailerOp = trailerData->Template.InstantiateAsync(hitch->Position(), hitch->Rotation());
    trailerOperation = trailerOp;
    auto trailerDone = [trailerOp] { return !trailerOp.IsValid() || trailerOp.IsDone(); };
    co_await Engine::WaitUntil(trailerDone);
    // The vehicle may have gone while the trailer was on its way: never hitch to a destroyed body.
    hitchedTo = spawnedVehicle.Get();
    if (!IsCurrent(spawn) || !hitchedTo) {
        trailerOp.Release();
        co_return;
    }
    if (!trailerOp.Succeeded()) co_return;
    SceneObject* trailerObject = trailerOp.Result().Get();
    auto* trailer = trailerObject ? trailerObject->GetComponent<PlayerTrailerController>() : nullptr;
    if (!trailer) {
        Engine::Log::Error("PlayerVehicleSpawner: the template at '" + trailerData->Template.address +
                           "' has no PlayerTrailerController");
        trailerOp.Release();
        co_return;
    }
    spawnedTrailer = trailer;
    hitch = hitchedTo->TrailerAttachPoint ? hitchedTo->TrailerAttachPoint.Get() : hitchedTo->GetTransform();
    trailer->AttachTo(hitchedTo->Rigidbody.Get(), hitch);
}

} // namespace Project
