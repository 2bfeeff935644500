/*
 * Pushes the vehicle inside the area along its own down axis in each physics step. Entering and
 * leaving set and clear the vehicle, and PressingForce works out the strength from its tilt, speed
 * and mass.
 */
#include "Project/Scripts/PlatformGame/PlatformCircleRampForce.h"

#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/vehicles/VehicleController.h"

namespace Project {

namespace {
Engine::Rigidbody* BodyOf(PlayerVehicleController* vehicle) {
    auto* controller = vehicle ? vehicle->VehicleController.Get() : nullptr;
    return controller ? controller->GetRigidbody() : nullptr;
}
} // namespace

PlayerVehicleController* PlatformCircleRampForce::Vehicle() const { return vehicle.Get(); }

void PlatformCircleRampForce::OnPlayerVehicleEnter(PlayerVehicleController* entered) { vehicle = entered; }

void PlatformCircleRampForce::OnPlayerVehicleExit(PlayerVehicleController*) { vehicle = nullptr; }

float PlatformCircleRampForce::PressingForce() const {
    auto* car = vehicle.Get();
    auto* body = BodyOf(car);
    if (!body) return 0.f;
    Engine::Vector3 gravity = Engine::Physics::Gravity();
    Engine::Vector3 down = gravity.Magnitude() > 0.00001f ? gravity.Normalized() : Engine::Vector3::Zero();
    // Zero while the car is level or on a vertical wall, 0.5 when tilted by 120 degrees and 1 when
    // fully upside down.
    float upsideDown = Engine::Mathf::Clamp01(Engine::Vector3::Dot(car->GetTransform()->Up(), down));
    // Full strength is reached at a speed of 100; a negative speed gives no force.
    float speed = Engine::Mathf::Clamp01(car->Speed() / 100.f);
    // Fully upside down at speed 50, a mass of 1000 and a gravityForce of 10 give 10 * 1 * 1000 *
    // 0.5 = 5000.
    return gravityForce * upsideDown * body->Mass() * speed;
}

void PlatformCircleRampForce::FixedUpdate() {
    auto* body = BodyOf(vehicle.Get());
    if (!body) return;
    // The force is relative to the body, so at the top of the loop the car's down axis points up
    // into the track.
    body->AddRelativeForce(Engine::Vector3(0.f, -1.f, 0.f) * PressingForce(), gravityMode);
}

} // namespace Project
