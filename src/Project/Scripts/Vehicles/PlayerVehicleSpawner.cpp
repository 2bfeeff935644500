/*
 * Instantiates the selected vehicle, and if asked its trailer, asynchronously in one coroutine.
 * Start and the garage's OnSelectionChanged event both lead to SpawnVehicle, which clears the
 * previous spawn before it starts SpawnRoutine. The count raised there is handed to the routine,
 * which compares it after each instantiation to learn whether the result is still wanted. The
 * vehicle comes first because the trailer is placed at its hitch and attached to its body.
 */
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

namespace {

using InstanceHandle = Engine::AssetHandle<Engine::Ref<SceneObject>>;

// An invalid handle ends the wait too, as it has no completion to wait for, so callers still have
// to check the result. The handle is captured by value and does not depend on the caller's
// variable.
Engine::WaitUntil Finished(const InstanceHandle& operation) {
    auto done = [operation] { return !operation.IsValid() || operation.IsDone(); };
    return Engine::WaitUntil(done);
}

// The `T` of a finished instance; none when the instantiation failed, and none with the instance
// given back when it has no `T`.
template <class T>
T* Take(InstanceHandle& operation, const std::string& address, const char* typeName) {
    if (!operation.Succeeded()) return nullptr;
    SceneObject* object = operation.Result().Get();
    if (auto* component = object ? object->GetComponent<T>() : nullptr) return component;
    Engine::Log::Error("PlayerVehicleSpawner: the template at '" + address + "' has no " + typeName);
    // Neither spawnedVehicle nor spawnedTrailer will refer to this instance, so it has to be given
    // back here.
    operation.Release();
    return nullptr;
}

// Falls back to the vehicle's own transform when no attach point is set.
Engine::Transform* HitchOf(PlayerVehicleController* vehicle) {
    return vehicle->TrailerAttachPoint ? vehicle->TrailerAttachPoint.Get() : vehicle->GetTransform();
}

} // namespace

PlayerVehicleController* PlayerVehicleSpawner::SpawnedVehicle() const { return spawnedVehicle.Get(); }

PlayerTrailerController* PlayerVehicleSpawner::SpawnedTrailer() const { return spawnedTrailer.Get(); }

// The garage's load calls belong here so that they come before Start spawns the selection.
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
    // The routine stops first, so it cannot resume on operations that are being released.
    StopAllCoroutines();
    ReleaseOperations();
}

void PlayerVehicleSpawner::ReleaseOperations() {
    vehicleOperation.Release();
    trailerOperation.Release();
}

void PlayerVehicleSpawner::SpawnVehicle() {
    // Makes any earlier routine outdated: if the first spawn runs with 1, a second call raises the
    // count to 2 and IsCurrent(1) turns false.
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
    // With no garage or no selection the spawner stays empty, since SpawnVehicle has already let
    // the old instances go.
    if (!vehicleData) co_return;
    auto* own = GetTransform();
    InstanceHandle vehicleOp = vehicleData->Template.InstantiateAsync(own->Position(), own->Rotation());
    // The member copy lets SpawnVehicle and OnDestroy release the operation while this routine is
    // suspended.
    vehicleOperation = vehicleOp;
    co_await Finished(vehicleOp);
    if (!IsCurrent(spawn)) {
        vehicleOp.Release();
        co_return;
    }
    auto* vehicle = Take<PlayerVehicleController>(vehicleOp, vehicleData->Template.address, "PlayerVehicleController");
    if (!vehicle) co_return;
    spawnedVehicle = vehicle;
    if (!spawnTrailer) co_return;

    co_await Engine::WaitForSeconds{0.1f};
    // Garage, selection and vehicle may all have changed during the pause, so they are read again
    // instead of being kept across it.
    garage = VehicleGarageData::Instance();
    const auto* trailerData = garage ? garage->SelectedTrailer() : nullptr;
    auto* hitchedTo = spawnedVehicle.Get();
    if (!trailerData || !hitchedTo) co_return;
    Engine::Transform* hitch = HitchOf(hitchedTo);
    InstanceHandle trailerOp = trailerData->Template.InstantiateAsync(hitch->Position(), hitch->Rotation());
    trailerOperation = trailerOp;
    co_await Finished(trailerOp);
    // The vehicle may have gone while the trailer was on its way: never hitch to a destroyed body.
    hitchedTo = spawnedVehicle.Get();
    if (!IsCurrent(spawn) || !hitchedTo) {
        trailerOp.Release();
        co_return;
    }
    auto* trailer = Take<PlayerTrailerController>(trailerOp, trailerData->Template.address, "PlayerTrailerController");
    if (!trailer) co_return;
    spawnedTrailer = trailer;
    // The hitch is looked up again, as the vehicle may have moved or been replaced since the
    // trailer's pose was taken.
    trailer->AttachTo(hitchedTo->Rigidbody.Get(), HitchOf(hitchedTo));
}

} // namespace Project
