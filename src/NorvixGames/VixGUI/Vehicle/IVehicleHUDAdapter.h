#pragma once
#include "engine/core/Object.h"

namespace NorvixGames::Vehicle {

// What a speedometer reads from a vehicle.
class IVehicleHUDAdapter {
public:
    virtual ~IVehicleHUDAdapter() = default;
    virtual float SpeedKMH() const = 0;
    // Negative is reverse, 0 neutral, above 0 the forward gear.
    virtual int Gear() const = 0;
    virtual int EngineRevolution() const = 0;
};

// A held vehicle adapter that reads as none once the engine object behind it is destroyed.
class VehicleHUDAdapterRef {
public:
    VehicleHUDAdapterRef() = default;
    VehicleHUDAdapterRef(IVehicleHUDAdapter* adapter)
        : raw(adapter), object(dynamic_cast<Engine::Object*>(adapter)), engineOwned(object.Get() != nullptr) {}

    IVehicleHUDAdapter* Get() const { return engineOwned && !object ? nullptr : raw; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    IVehicleHUDAdapter* raw = nullptr;
    Engine::Ref<Engine::Object> object;
    bool engineOwned = false;
};

} // namespace NorvixGames::Vehicle
