/*
 * Turns collider triggers into one entry and one exit per vehicle visit. Entering colliders are
 * kept in a list; its change from empty reports the entry and its return to empty the exit.
 */
#include "Project/Scripts/InteractionAreas/PlayerVehicleDetectionArea.h"

#include <algorithm>

#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Project {

void PlayerVehicleDetectionArea::OnTriggerEnter(Engine::Collider* other) {
    auto* body = other ? other->AttachedRigidbody() : nullptr;
    if (!body) return;
    auto* car = body->GetComponent<PlayerVehicleController>();
    if (!car) return;
    // One vehicle is tracked at a time; a second is ignored while the first is still tracked.
    if (vehicle && vehicle.Get() != car) return;
    // Colliders of a vehicle destroyed inside the area never report their exit.
    std::erase_if(vehicleColliders, [](const Engine::Ref<Engine::Collider>& c) { return !c; });
    if (vehicleColliders.empty()) {
        vehicle = car;
        OnPlayerVehicleEnter(car);
    }
    vehicleColliders.emplace_back(other);
}

void PlayerVehicleDetectionArea::OnTriggerExit(Engine::Collider* other) {
    auto found = std::find_if(vehicleColliders.begin(), vehicleColliders.end(),
                              [other](const Engine::Ref<Engine::Collider>& c) { return c.Get() == other; });
    if (found == vehicleColliders.end()) return;
    vehicleColliders.erase(found);
    if (vehicleColliders.empty()) {
        // Reported before vehicle is cleared, so TrackedVehicle still answers during the call.
        OnPlayerVehicleExit(vehicle.Get());
        vehicle = nullptr;
    }
}

} // namespace Project
