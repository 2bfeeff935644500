#include "Project/Scripts/Vehicles/DriveSystem/DrivableVehicle.h"

namespace NorvixGames::Vehicle::DriveSystem {

// A copy starts without a driver: one driver sits in one vehicle.
DrivableVehicle::DrivableVehicle(const DrivableVehicle& other) : Behaviour(other), IDrivableVehicle(other) {}

bool DrivableVehicle::SetDriver(IVehicleDriver* newDriver) {
    if (driver.Refers(newDriver)) return true;
    if (auto* present = driver.Get(); present && !present->CanGetOffVehicle()) return false;
    ForceSetDriver(newDriver);
    return true;
}

void DrivableVehicle::ForceSetDriver(IVehicleDriver* newDriver) {
    // Each step re-reads the slot: a callee may destroy the driver on the way.
    if (auto* present = driver.Get()) present->OnExitVehicle(this);
    if (auto* present = driver.Get()) OnDriverExit(present);
    driver = InterfaceRef<IVehicleDriver>(newDriver);
    if (auto* present = driver.Get()) present->OnEnterVehicle(this);
    if (auto* present = driver.Get()) OnDriverEnter(present);
    OnDriverChanged.Raise();
}

void DrivableVehicle::OnDestroy() { OnDestroyed(); }

void DrivableVehicle::OnDriverEnter(IVehicleDriver*) {}

void DrivableVehicle::OnDriverExit(IVehicleDriver*) {}

void DrivableVehicle::OnDestroyed() { ForceSetDriver(nullptr); }

} // namespace NorvixGames::Vehicle::DriveSystem
