#pragma once
#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace Project {

class PlayerTrailerController;
class PlayerVehicleController;

// Spawns the vehicle selected in the garage catalogue at its own pose, and optionally the
// selected trailer hitched behind it; a change of the selection swaps both.
class PlayerVehicleSpawner : public Engine::Behaviour {
public:
    // Scene data.
    bool spawnTrailer = false;

    PlayerVehicleController* SpawnedVehicle() const;
    PlayerTrailerController* SpawnedTrailer() const;

    // Releases the current instances and spawns the selection again.
    void SpawnVehicle();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    using InstanceHandle = Engine::AssetHandle<Engine::Ref<Engine::SceneObject>>;

    Engine::Routine SpawnRoutine(uint64_t spawn);
    // Releases both handles: a pending one never completes, a finished one gives its instance back.
    void ReleaseOperations();
    bool IsCurrent(uint64_t spawn) const { return spawn == spawnCount; }

    Engine::Ref<PlayerVehicleController> spawnedVehicle;
    Engine::Ref<PlayerTrailerController> spawnedTrailer;
    InstanceHandle trailerOperation;
    InstanceHandle vehicleOperation;
    // Tags each spawn, so that the results of one overtaken by a newer selection are let go.
    uint64_t spawnCount = 0;
    Engine::RoutineId spawnRoutine = 0;
};

} // namespace Project
