#pragma once
#include "Project/Scripts/Player/PlayerComponent.h"
#include "Project/Scripts/Vehicles/DriveSystem/IDrivableVehicle.h"
#include "Project/Scripts/Vehicles/DriveSystem/InterfaceRef.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace Engine {
class CharacterController;
class SceneObject;
class Transform;
}

namespace Project {

class PlayerVehicleController;
class PlayerVehicleInput;

// Seats the player in a vehicle and puts the player down again with short tweened moves, and
// decides when the player may get off. Driven by the vehicle's driver slot.
class PlayerVehicleDriveManager : public PlayerComponent {
public:
    static constexpr float MoveDuration = 2.f;
    static constexpr float MaxGetOffSpeed = 1.f; // km/h

    // After every get-on and get-off.
    Engine::Event<> OnVehicleChanged;

    PlayerVehicleDriveManager() = default;
    // A copy keeps no listeners and no running move.
    PlayerVehicleDriveManager(const PlayerVehicleDriveManager&) {}
    PlayerVehicleDriveManager& operator=(const PlayerVehicleDriveManager&) = delete;

    NorvixGames::Vehicle::DriveSystem::IDrivableVehicle* Vehicle() const { return vehicle.Get(); }
    bool IsInAction() const { return isInAction; }
    // Vehicle as a player vehicle, or none.
    PlayerVehicleController* VehicleController() const;

    bool CanGetOffVehicle();
    void OnEnterVehicle(NorvixGames::Vehicle::DriveSystem::IDrivableVehicle* vehicle);
    void OnExitVehicle(NorvixGames::Vehicle::DriveSystem::IDrivableVehicle* vehicle);
    void SetupVehicleComponents(PlayerVehicleController* vehicle, bool enabled);

    void OnInitialize() override;

private:
    void KillMoves();
    // From the walking body's origin to the bottom of its capsule.
    Engine::Vector3 FeetOffset() const;
    // The height of the nearest ground below `point` + `rise` that is not part of `vehicle`.
    std::optional<float> GroundBelow(const Engine::Vector3& point, float rise, const Engine::SceneObject* vehicle) const;
    bool IsFreeAt(const Engine::Vector3& feet) const;
    // Where the body's origin goes to stand on the ground below `point`.
    Engine::Vector3 StandingAt(const Engine::Vector3& point, const Engine::SceneObject* vehicle) const;
    std::optional<Engine::Vector3> FreePlaceBeside(Engine::Transform* vehicle) const;
    Engine::Vector3 RoofOf(Engine::Transform* vehicle) const;

    Engine::Ref<PlayerVehicleInput> vehicleInput;
    NorvixGames::Vehicle::DriveSystem::InterfaceRef<NorvixGames::Vehicle::DriveSystem::IDrivableVehicle> vehicle;
    bool isInAction = false;
    Engine::Ref<Engine::CharacterController> characterController;
    Engine::Tween rotateMove;
    Engine::Tween jumpMove;
};

} // namespace Project
