/*
 * Keeps two sets of angles: input, limits and recentring change the targets, and OnUpdate eases
 * the current world angles after them. Unless stationaryMode is set, the target is first turned by
 * the pivot's rotation, so the view follows a turning pivot. ModifyRotation overwrites the rig's
 * angles with the current ones, converted to the pivot's space, and so shows the state left by the
 * last OnUpdate.
 */
#include "NorvixGames/Cameras/FreeCameraRotateModule.h"

#include <cmath>

#include "NorvixGames/Cameras/FreeCamera.h"
#include "NorvixGames/Utilities/TransformExtensions.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace NorvixGames::Cameras {

using Engine::Mathf;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Brings an angle back by one turn when it has passed a whole turn either way.
float WrapOnce(float angle) {
    // One turn at most comes off: 370 gives 10, while exactly 360 stays.
    if (angle < -360.f) return angle + 360.f;
    if (angle > 360.f) return angle - 360.f;
    return angle;
}

} // namespace

void FreeCameraRotateModule::OnInitialize() {
    yaw = targetYaw = initialRotation.y;
    pitch = targetPitch = initialRotation.x;
    roll = targetRoll = initialRotation.z;
}

void FreeCameraRotateModule::OnEnabled() {
    yaw = targetYaw;
    pitch = targetPitch;
    roll = targetRoll;
}

void FreeCameraRotateModule::OnUpdate(float deltaTime) {
    auto* rig = freeCamera.Get();
    if (!rig) return;
    Engine::Vector2 input = rig->InputProvider() ? rig->InputProvider()->RotateValue() : Engine::Vector2();
    // A NaN added to the target yaw would stay there on later ticks.
    if (input.x != 0.f && std::isfinite(input.x)) {
        targetYaw += input.x;
        lastRotationTime = Engine::Time::TimeSinceStart();
    }
    if (input.y != 0.f && std::isfinite(input.y)) {
        targetPitch -= input.y;
        lastRotationTime = Engine::Time::TimeSinceStart();
    }

    targetYaw = WrapOnce(targetYaw);
    // The minimum wins when the limits cross.
    targetPitch = Mathf::Max(verticalMinAngle, Mathf::Min(WrapOnce(targetPitch), verticalMaxAngle));

    Engine::Transform* pivot = rig->pivot.Transform();
    Quaternion target = Quaternion::Euler(targetPitch, targetYaw, targetRoll);
    if (!stationaryMode && pivot) target = pivot->Rotation() * target;
    Vector3 world = target.EulerAngles();

    // Capped at 1 so that a long frame lands on the target instead of passing it: at speed 20, a
    // 0.1 s step gives 2, used as 1.
    float t = Mathf::Clamp01(rotationSpeed * deltaTime);
    yaw += t * Mathf::DeltaAngle(yaw, world.y);
    pitch += t * Mathf::DeltaAngle(pitch, world.x);
    roll = followAngularZ ? roll + t * Mathf::DeltaAngle(roll, world.z) : 0.f;

    if (!forwardRecenter) return;
    float forwardSpeed = rig->pivot.LocalVelocity().z;
    // Runs after the easing, so a new target yaw takes effect on the next tick. With input at 10 s
    // and a delay of 1.5, nothing recentres until after 11.5 s.
    if (Engine::Time::TimeSinceStart() <= lastRotationTime + recenterDelay) return;
    if (Mathf::Abs(forwardSpeed) <= recenterThresholdSpeed) return;
    if (forwardSpeed < 0.f && backwardRecenter) targetYaw = 180.f;
    else if (forwardSpeed > 0.f) targetYaw = 0.f;
}

void FreeCameraRotateModule::ModifyRotation(float& rigYaw, float& rigPitch, float& rigRoll) {
    auto* rig = freeCamera.Get();
    Engine::Transform* pivot = rig ? rig->pivot.Transform() : nullptr;
    Vector3 world(pitch, yaw, roll);
    Vector3 local = pivot ? Utilities::TransformExtensions::InverseTransformRotation(pivot, world)
                          : Quaternion::Euler(world).EulerAngles();
    rigPitch = local.x;
    rigYaw = local.y;
    rigRoll = local.z;
}

} // namespace NorvixGames::Cameras
