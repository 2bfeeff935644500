/*
 * Raises OnOvertake when a traffic car leaves the trigger volume. Enter and exit calls keep a
 * collider count per car, keyed by instance id, so a car made of several colliders counts as one
 * pass.
 */
#include "Project/Scripts/Vehicles/PlayerVehicleOvertakeDetector.h"

#include "engine/core/SceneObject.h"
#include "engine/packages/RoadTraffic.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Project {

void PlayerVehicleOvertakeDetector::Awake() {
    if (!rigidbody) rigidbody = GetComponent<Engine::Rigidbody>();
    if (!collider) collider = GetComponent<Engine::Collider>();
    if (auto* body = rigidbody.Get()) body->SetIsKinematic(true);
    if (auto* trigger = collider.Get()) trigger->SetIsTrigger(true);
}

Engine::Object* PlayerVehicleOvertakeDetector::TrafficCarOf(Engine::Collider* other) {
    // Enter and exit share this filter, so a trigger collider or a body without TrafficVehicle
    // changes no count.
    if (!other || other->IsTrigger()) return nullptr;
    auto* body = other->AttachedRigidbody();
    if (!body) return nullptr;
    auto* car = body->GetSceneObject();
    return car->GetComponent<Engine::TrafficVehicle>() ? car : nullptr;
}

void PlayerVehicleOvertakeDetector::OnTriggerEnter(Engine::Collider* other) {
    // A car's first collider creates its entry at 0 before the increment.
    if (auto* car = TrafficCarOf(other)) ++inside[car->InstanceId()];
}

void PlayerVehicleOvertakeDetector::OnTriggerExit(Engine::Collider* other) {
    auto* car = TrafficCarOf(other);
    if (!car) return;
    auto it = inside.find(car->InstanceId());
    // The car's last collider out ends the pass; one whose entry went unseen still counts.
    if (it != inside.end() && --it->second > 0) return;
    // With two colliders inside, the first exit leaves 1 and returns; the second reaches 0, and
    // the entry is removed before the event is raised.
    if (it != inside.end()) inside.erase(it);
    OnOvertake.Raise();
}

} // namespace Project
