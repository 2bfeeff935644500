/*
 * Turns the needle each frame straight from Value, without smoothing.
 */
#include "Project/Scripts/Vehicles/VehicleParts/VehicleAnalogGauge.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace NorvixGames::Vehicle {

void VehicleAnalogGauge::ResetRotation() { GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(minRotation)); }

void VehicleAnalogGauge::Update() {
    // A maximum of 0 would divide by zero, so the needle rests at minRotation. With a maximum of
    // 100, 25 gives 0.25, and 150 gives 1.
    const float t = gaugeMaxValue != 0.f ? Engine::Mathf::Clamp01(Value / gaugeMaxValue) : 0.f;
    GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(Engine::Vector3::Lerp(minRotation, maxRotation, t)));
}

} // namespace NorvixGames::Vehicle
