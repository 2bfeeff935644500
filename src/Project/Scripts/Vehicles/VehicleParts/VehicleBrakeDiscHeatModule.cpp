/*
 * Pairs each registering disc with the wheel nearest to it and passes on the heat settings. Awake
 * wraps the controller's wheel colliders in shared BrakeWheel objects, which must exist before a
 * disc registers. The linked discs then read torque and speed through their wheel directly,
 * without going through the module.
 */
#include "Project/Scripts/Vehicles/VehicleParts/VehicleBrakeDiscHeatModule.h"

#include <algorithm>

#include "Project/Scripts/Vehicles/VehicleParts/VehicleBrakeDisc.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/vehicles/VehicleController.h"

namespace NorvixGames::Vehicle {

Engine::Transform* VehicleBrakeDiscHeatModule::BrakeWheel::Pivot() const {
    auto* c = collider.Get();
    return c ? c->GetTransform() : nullptr;
}

float VehicleBrakeDiscHeatModule::BrakeWheel::BrakeTorque() const {
    auto* c = collider.Get();
    return c ? c->BrakeTorque() : 0.f;
}

float VehicleBrakeDiscHeatModule::BrakeWheel::MotorTorque() const {
    auto* c = collider.Get();
    return c ? c->MotorTorque() : 0.f;
}

// Converts revolutions per minute to radians per second: 60 rpm gives about 6.28.
float VehicleBrakeDiscHeatModule::BrakeWheel::AngularVelocity() const {
    auto* c = collider.Get();
    return c ? c->Rpm() * 2.f * Engine::Mathf::PI / 60.f : 0.f;
}

// The wheel and disc lists are left out, so a copy starts with both empty and Awake fills its own
// wheels.
VehicleBrakeDiscHeatModule::VehicleBrakeDiscHeatModule(const VehicleBrakeDiscHeatModule& other)
    : Behaviour(other), heatSpeed(other.heatSpeed), coolingSpeed(other.coolingSpeed),
      heatColorGradient(other.heatColorGradient) {}

// Alpha stays at 1 throughout. At 0.625, halfway between the second and third keys, the colour is
// about (0.49, 0.0375, 0).
Engine::Gradient VehicleBrakeDiscHeatModule::DefaultHeatColorGradient() {
    return Engine::Gradient({{Engine::Color(0.f, 0.f, 0.f), 0.f},
                             {Engine::Color(0.f, 0.f, 0.f), 0.5f},
                             {Engine::Color(0.98f, 0.075f, 0.f), 0.75f},
                             {Engine::Color(5.98f, 0.5f, 0.f), 1.f}},
                            {{1.f, 0.f}, {1.f, 1.f}}, Engine::GradientMode::Blend);
}

void VehicleBrakeDiscHeatModule::Awake() {
    wheels.clear();
    if (auto* controller = GetComponent<Engine::VehicleController>())
        for (auto& wheel : controller->Wheels())
            if (auto* collider = wheel.wheelCollider.Get()) wheels.push_back(std::make_shared<BrakeWheel>(collider));
}

std::shared_ptr<VehicleBrakeDiscHeatModule::BrakeWheel>
VehicleBrakeDiscHeatModule::GetNearestWheel(const Engine::Vector3& position) const {
    std::shared_ptr<BrakeWheel> nearest;
    float best = Engine::Mathf::Infinity;
    for (auto& wheel : wheels) {
        auto* pivot = wheel->Pivot();
        // A wheel whose collider is gone has no position to measure, so it can't be chosen.
        if (!pivot) continue;
        const float distance = Engine::Vector3::Distance(pivot->Position(), position);
        if (distance < best) {
            best = distance;
            nearest = wheel;
        }
    }
    return nearest;
}

// The settings are handed over as they are now; later changes to the module reach a disc only when
// it registers again. If no wheel is found, an earlier link is left untouched.
void VehicleBrakeDiscHeatModule::RegisterBrakeDisc(VehicleBrakeDisc* disc) {
    if (!disc) return;
    std::shared_ptr<BrakeWheel> wheel = GetNearestWheel(disc->GetTransform()->Position());
    if (!wheel) return;
    // Removing an old entry first keeps a disc that registers twice from being listed twice.
    UnregisterBrakeDisc(disc);
    brakeDiscs.emplace_back(disc, wheel);
    disc->Initialize(wheel, heatSpeed, coolingSpeed, heatColorGradient);
}

// Also drops entries whose disc no longer exists, so the count doesn't keep them.
void VehicleBrakeDiscHeatModule::UnregisterBrakeDisc(VehicleBrakeDisc* disc) {
    std::erase_if(brakeDiscs, [disc](const auto& entry) { return !entry.first || entry.first.Get() == disc; });
}

} // namespace NorvixGames::Vehicle
