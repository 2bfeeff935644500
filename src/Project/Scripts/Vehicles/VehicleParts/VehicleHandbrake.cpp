/*
 * Rotates a lever between two stored sets of Euler angles each frame.
 */
#include "Project/Scripts/Vehicles/VehicleParts/VehicleHandbrake.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace NorvixGames::Vehicle {

void VehicleHandbrake::Update() {
    // Value is a public field, so it is clamped here to keep the lever within its two poses.
    const float t = Engine::Mathf::Clamp01(Value);
    GetTransform()->SetLocalRotation(
        Engine::Quaternion::Euler(Engine::Vector3::Lerp(freeStateRotation, pulledStateRotation, t)));
}

} // namespace NorvixGames::Vehicle
