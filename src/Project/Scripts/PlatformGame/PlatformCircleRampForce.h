#pragma once
#include "Project/Scripts/InteractionAreas/PlayerVehicleDetectionArea.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "engine/physics/Rigidbody.h"

namespace Project {

// Presses the player vehicle onto the track of a vertical loop while it is upside down, the
// harder the faster it goes forward.
class PlatformCircleRampForce : public PlayerVehicleDetectionArea {
public:
    // Scene data.
    float gravityForce = 10.f;
    Engine::ForceMode gravityMode = Engine::ForceMode::Force;

    PlayerVehicleController* Vehicle() const;
    // The force the vehicle inside gets along its own down axis in this physics step; 0 without one.
    float PressingForce() const;

    void FixedUpdate() override;

protected:
    void OnPlayerVehicleEnter(PlayerVehicleController* entered) override;
    void OnPlayerVehicleExit(PlayerVehicleController*) override;

private:
    Engine::Ref<PlayerVehicleController> vehicle;
};

} // namespace Project
