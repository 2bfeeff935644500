/*
 * Remembers the vehicle between the enter and exit callbacks and polls its speed in Update, so
 * Interact runs once per stay, in the first frame the speed is 2 or less in either direction.
 */
#include "Project/Scripts/InteractionAreas/PlayerVehicleInteractionArea.h"

#include <cmath>

#include "Project/Scripts/Vehicles/PlayerVehicleController.h"

namespace Project {

void PlayerVehicleInteractionArea::OnPlayerVehicleEnter(PlayerVehicleController* entered) { vehicle = entered; }

void PlayerVehicleInteractionArea::OnPlayerVehicleExit(PlayerVehicleController*) {
    vehicle = nullptr;
    interacted = false;
}

void PlayerVehicleInteractionArea::Update() {
    if (interacted) return;
    auto* car = vehicle.Get();
    if (!car || std::fabs(car->Speed()) > MaxInteractSpeed) return;
    // Set before the call, so the latch already holds while Interact runs.
    interacted = true;
    Interact(car);
}

} // namespace Project
