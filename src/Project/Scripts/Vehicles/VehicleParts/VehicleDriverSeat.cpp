/*
 * Offsets a seat from the local position stored in Awake, using two 0..1 values.
 */
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDriverSeat.h"

#include "engine/math/Mathf.h"

namespace NorvixGames::Vehicle {

void VehicleDriverSeat::SetHeightValue(float value) { heightValue = Engine::Mathf::Clamp01(value); }

void VehicleDriverSeat::SetForwardValue(float value) { forwardValue = Engine::Mathf::Clamp01(value); }

void VehicleDriverSeat::Awake() { initialPosition = GetTransform()->LocalPosition(); }

void VehicleDriverSeat::LateUpdate() {
    // With both limits at 0.1, a value of 0.75 gives 0.2 * 0.75 - 0.1 = 0.05 m up. The middle
    // value is the rest height when the two limits are equal.
    const float up = (downLimit + upLimit) * Engine::Mathf::Clamp01(heightValue) - downLimit;
    const float forward = (backwardLimit + forwardLimit) * Engine::Mathf::Clamp01(forwardValue) - backwardLimit;
    GetTransform()->SetLocalPosition(initialPosition + Engine::Vector3(0.f, up, forward));
}

} // namespace NorvixGames::Vehicle
