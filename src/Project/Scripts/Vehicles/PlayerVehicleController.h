#pragma once
#include <vector>

#include "Project/Scripts/Vehicles/DriveSystem/DrivableVehicle.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Rigidbody;
class Sprite;
class Transform;
class VehicleAudio;
class VehicleController;
class VehicleDamage;
class VehicleVisualEffects;
} // namespace Engine

namespace NorvixGames::Vehicle {
class VehicleBounceModeModule;
class VehicleDoor;
class VehicleDriverSeat;
class VehicleLightModule;
class VehicleWiperModule;
} // namespace NorvixGames::Vehicle

namespace NorvixGames::Vehicle::DriveSystem {
class VehicleExitPoint;
}

namespace Project::Vehicles {
class VehicleCustomizationModule;
}

namespace Project {

class Interactable;
class VehicleCameraManager;
class VehicleStatisticsModule;

// The game's drivable car: gathers its modules, applies the normal or the drift tuning set, keeps
// damage and steering-wheel range in line with the preferences, and switches its cameras with the
// driver.
class PlayerVehicleController : public NorvixGames::Vehicle::DriveSystem::DrivableVehicle {
public:
    // Template data.
    Engine::Ref<Engine::Sprite> Preview;
    Engine::Ref<Engine::Rigidbody> Rigidbody;
    Engine::Ref<Engine::Transform> TrailerAttachPoint;
    Engine::Vector3 sitPointOffset = Engine::Vector3(0.f, -0.3f, 0.05f);

    // Found at creation.
    Engine::Ref<NorvixGames::Vehicle::DriveSystem::VehicleExitPoint> ExitPoints;
    Engine::Ref<NorvixGames::Vehicle::VehicleDriverSeat> DriverSeat;
    Engine::Ref<Engine::VehicleController> VehicleController;
    Engine::Ref<VehicleCameraManager> CameraManager;
    Engine::Ref<NorvixGames::Vehicle::VehicleBounceModeModule> BounceModule;
    Engine::Ref<NorvixGames::Vehicle::VehicleLightModule> LightModule;
    Engine::Ref<NorvixGames::Vehicle::VehicleWiperModule> WiperModule;
    Engine::Ref<Vehicles::VehicleCustomizationModule> CustomizationModule;
    Engine::Ref<VehicleStatisticsModule> StatisticsModule;
    Engine::Ref<Engine::VehicleVisualEffects> VisualEffects;
    Engine::Ref<Engine::VehicleDamage> DamageComponent;
    std::vector<Engine::Ref<NorvixGames::Vehicle::VehicleDoor>> Doors;

    bool DriftMode() const { return driftMode; }
    void SetDriftMode(bool value);

    // km/h, negative in reverse.
    float Speed() const;
    float RPM() const;
    int Gear() const;

    void Transport(const Engine::Vector3& position, const Engine::Quaternion& rotation);

    void Awake() override;
    void Update() override;

protected:
    void OnDriverEnter(NorvixGames::Vehicle::DriveSystem::IVehicleDriver* driver) override;
    void OnDriverExit(NorvixGames::Vehicle::DriveSystem::IVehicleDriver* driver) override;

private:
    Engine::Ref<Engine::VehicleAudio> vehicleAudio;
    Engine::Ref<Interactable> driverSeatInteraction;
    bool driftMode = false;
    float realDriveBalance = 0.5f;
    // The car's own tyre grip, which both drive modes keep: cars differ in it.
    float realTireFriction = 1.f;
};

} // namespace Project
