/*
 * Rotates a pedal between two stored sets of Euler angles: with 10 and 30 degrees, a Value of 0.25
 * gives 15.
 */
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDrivePedal.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace NorvixGames::Vehicle {

// Value is left alone, so the next Update poses the pedal by it again.
void VehicleDrivePedal::ResetRotation() { GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(defaultRotation)); }

void VehicleDrivePedal::Update() {
    const float t = Engine::Mathf::Clamp01(Value);
    GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(Engine::Vector3::Lerp(defaultRotation, downRotation, t)));
}

} // namespace NorvixGames::Vehicle
