#pragma once
#include "Project/Scripts/InteractionAreas/PlayerVehicleDetectionArea.h"

namespace Project {

// Fires Interact once when the player vehicle stands still inside, and again only after it has
// left the area.
class PlayerVehicleInteractionArea : public PlayerVehicleDetectionArea {
public:
    static constexpr float MaxInteractSpeed = 2.f; // km/h

    PlayerVehicleController* VehicleInside() const { return vehicle.Get(); }
    bool Interacted() const { return interacted; }

    void Update() override;

protected:
    void OnPlayerVehicleEnter(PlayerVehicleController* vehicle) override;
    void OnPlayerVehicleExit(PlayerVehicleController* vehicle) override;
    virtual void Interact(PlayerVehicleController* vehicle) = 0;

private:
    Engine::Ref<PlayerVehicleController> vehicle;
    bool interacted = false;
};

} // namespace Project
