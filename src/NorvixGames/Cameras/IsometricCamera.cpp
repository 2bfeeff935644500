/*
 * Move and Zoom change only the targets; LateUpdate clamps these, eases the current values after
 * them and places the camera from the pivot's position and heading. Awake sets the current values
 * equal to the targets, so the view does not glide in from zero.
 */
#include "NorvixGames/Cameras/IsometricCamera.h"

#include <cmath>

#include "NorvixGames/DebugPro/Debugger.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace NorvixGames::Cameras {

using Engine::Mathf;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The lower bound wins when the bounds cross.
float ClampLowerFirst(float value, float low, float high) { return Mathf::Max(low, Mathf::Min(value, high)); }

// Only the yaw is kept, so a pivot that pitches or rolls does not tilt the camera.
Quaternion Heading(const Engine::Transform* pivot) {
    return Quaternion::Euler(0.f, pivot->EulerAngles().y, 0.f);
}

} // namespace

// Limits are applied in LateUpdate, so several calls in one frame add up before they are clamped.
void IsometricCamera::Move(const Vector2& movement) {
    if (!std::isfinite(movement.x) || !std::isfinite(movement.y)) return;
    positionOffset = positionOffset + movement * movementMultiplier;
}

void IsometricCamera::Zoom(float zoom) {
    if (!std::isfinite(zoom)) return;
    distance += zoomMultiplier * zoom;
}

void IsometricCamera::Awake() {
    currentDistance = distance;
    positionOffset = currentPositionOffset = initialPosition;
    if (!pivot) Engine::Log::Warning("IsometricCamera on " + Name() + " has no pivot; it stays where it is");
}

void IsometricCamera::LateUpdate() {
    float dt = Engine::Time::DeltaTime();
    distance = ClampLowerFirst(distance, minDistance, maxDistance);
    currentDistance = Mathf::Lerp(currentDistance, distance, zoomDamping * dt);

    // The left and bottom limits are stored as positive sizes: left 3 and right 5 allow x from -3
    // to 5.
    positionOffset.x = ClampLowerFirst(positionOffset.x, -leftLimit, rightLimit);
    positionOffset.y = ClampLowerFirst(positionOffset.y, -bottomLimit, topLimit);
    // Capped at 1, since LerpUnclamped would overshoot on a long frame. Damping 5 and a 0.1 s step
    // cover half of the remaining way.
    float t = Mathf::Clamp01(movementDamping * dt);
    currentPositionOffset = {Mathf::LerpUnclamped(currentPositionOffset.x, positionOffset.x, t),
                             Mathf::LerpUnclamped(currentPositionOffset.y, positionOffset.y, t)};

    auto* p = pivot.Get();
    if (!p) return;
    Quaternion heading = Heading(p);
    Quaternion view = heading * Quaternion::Euler(viewAngle, 0.f, 0.f);
    // The pan runs along the flat heading, the distance along the tilted view: at 45 degrees and
    // distance 10 the camera sits about 7.07 behind and 7.07 above the panned point.
    Vector3 position = p->Position() + heading * Vector3::Right() * currentPositionOffset.x +
                       heading * Vector3::Forward() * currentPositionOffset.y +
                       view * Vector3::Back() * currentDistance;
    GetTransform()->SetPositionAndRotation(position, view);
}

void IsometricCamera::OnDrawGizmosSelected() {
    auto* p = pivot.Get();
    if (!p) return;
    Quaternion heading = Heading(p);
    auto at = [&](Vector2 offset) {
        return p->Position() + heading * Vector3::Right() * offset.x + heading * Vector3::Forward() * offset.y;
    };
    auto& gizmo = DebugPro::Debugger::Gizmo();
    gizmo.color = Engine::Color::White();
    // Left 3 and right 5 give centre 1 and width 8, which spans -3 to 5.
    gizmo.DrawRectangle(at({(rightLimit - leftLimit) / 2.f, (topLimit - bottomLimit) / 2.f}), heading * Vector3::Forward(),
                        Vector3::Up(), {leftLimit + rightLimit, topLimit + bottomLimit});
    gizmo.color = Engine::Color::Blue();
    gizmo.DrawSphere(at(currentPositionOffset), 0.25f);
    gizmo.color = Engine::Color::Green();
    gizmo.DrawSphere(at(positionOffset), 0.25f);
}

} // namespace NorvixGames::Cameras
