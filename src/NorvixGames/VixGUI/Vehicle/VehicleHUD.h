#pragma once
#include "NorvixGames/VixGUI/Vehicle/IVehicleHUDAdapter.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace NorvixGames::VixGUI::Vehicle {

// A HUD that draws a vehicle every frame: its own, or the global active one when `isGlobalHUD`.
class VehicleHUD : public Engine::Behaviour {
public:
    bool isGlobalHUD = false;

    NorvixGames::Vehicle::IVehicleHUDAdapter* GetVehicle() const { return vehicle.Get(); }
    // A global HUD takes the active vehicle again at its next change.
    void SetVehicle(NorvixGames::Vehicle::IVehicleHUDAdapter* value) { vehicle = value; }

    void Awake() final { OnCreated(); }
    void OnDestroy() final { OnDestroyed(); }
    void Update() final { OnFrame(); }

protected:
    virtual void OnCreated();
    virtual void OnDestroyed();
    virtual void OnFrame();
    virtual void OnUpdate(NorvixGames::Vehicle::IVehicleHUDAdapter* vehicle) = 0;

private:
    void Sync();
    NorvixGames::Vehicle::VehicleHUDAdapterRef vehicle;
    Engine::Event<>::Token syncToken = 0;
    bool subscribed = false;
};

} // namespace NorvixGames::VixGUI::Vehicle
