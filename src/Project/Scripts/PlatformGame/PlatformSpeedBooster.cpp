/*
 * Adds one forward impulse per entry, relative to the vehicle's rigidbody.
 */
#include "Project/Scripts/PlatformGame/PlatformSpeedBooster.h"

#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/VehicleController.h"

namespace Project {

void PlatformSpeedBooster::OnPlayerVehicleEnter(PlayerVehicleController* vehicle) {
    auto* controller = vehicle ? vehicle->VehicleController.Get() : nullptr;
    auto* body = controller ? controller->GetRigidbody() : nullptr;
    // A missing vehicle, controller or rigidbody all end here as a null body, so the entry does
    // nothing.
    if (!body) return;
    body->AddRelativeForce(Engine::Vector3(0.f, 0.f, 1.f) * force, Engine::ForceMode::Impulse);
}

} // namespace Project
