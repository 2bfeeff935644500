#pragma once
#include "Project/Scripts/Vehicles/DriveSystem/IDrivableVehicle.h"
#include "Project/Scripts/Vehicles/DriveSystem/IVehicleDriver.h"
#include "Project/Scripts/Vehicles/DriveSystem/InterfaceRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace NorvixGames::Vehicle::DriveSystem {

// Keeps a vehicle's driver slot and announces every change. A driver whose engine object was
// destroyed counts as no driver.
class DrivableVehicle : public Engine::Behaviour, public IDrivableVehicle {
public:
    DrivableVehicle() = default;
    DrivableVehicle(const DrivableVehicle& other);

    // After every change made through ForceSetDriver; listeners read Driver() themselves.
    Engine::Event<> OnDriverChanged;

    Engine::Transform* GetTransform() const final { return Behaviour::GetTransform(); }
    Engine::SceneObject* GetSceneObject() const final { return Behaviour::GetSceneObject(); }

    IVehicleDriver* Driver() const final { return driver.Get(); }
    bool HasDriver() const { return static_cast<bool>(driver); }
    // True without any call when `newDriver` is the slot's reference already (none included);
    // false when the present driver may not get off.
    bool SetDriver(IVehicleDriver* newDriver) final;
    // Old driver's exit, the exit hook, store, new driver's entry, the entry hook, the notice.
    void ForceSetDriver(IVehicleDriver* newDriver) final;

    void OnDestroy() final;

protected:
    virtual void OnDriverEnter(IVehicleDriver* driver);
    virtual void OnDriverExit(IVehicleDriver* driver);
    // Clears the slot, so that no driver is left in a vanished vehicle.
    virtual void OnDestroyed();

private:
    InterfaceRef<IVehicleDriver> driver;
};

} // namespace NorvixGames::Vehicle::DriveSystem
