#pragma once

namespace NorvixGames::Vehicle::DriveSystem {

class IDrivableVehicle;

// The one who sits in a vehicle's driver slot.
class IVehicleDriver {
public:
    virtual ~IVehicleDriver() = default;

    // The vehicle the driver sits in, or none.
    virtual IDrivableVehicle* Vehicle() const = 0;
    virtual bool CanGetOffVehicle() = 0;
    // After the vehicle stored the driver.
    virtual void OnEnterVehicle(IDrivableVehicle* vehicle) = 0;
    // Before the vehicle clears the driver.
    virtual void OnExitVehicle(IDrivableVehicle* vehicle) = 0;
};

} // namespace NorvixGames::Vehicle::DriveSystem
