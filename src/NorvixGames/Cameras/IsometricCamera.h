#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/render/Gizmos.h"

namespace NorvixGames::Cameras {

// Looks down at a fixed angle onto a pivot, turned with the pivot's heading only, and pans and
// zooms within limits; Move and Zoom are bound to controls or scene events.
class IsometricCamera : public Engine::Behaviour, public Engine::IDrawGizmos {
public:
    // Scene data.
    Engine::Ref<Engine::Transform> pivot;
    // Downward tilt, degrees.
    float viewAngle = 45.f;
    // Start pan offset (right, forward).
    Engine::Vector2 initialPosition;
    float movementMultiplier = 1.f;
    float movementDamping = 5.f;
    // Each 0 or more.
    float topLimit = 0.f;
    float bottomLimit = 0.f;
    float leftLimit = 0.f;
    float rightLimit = 0.f;
    float zoomMultiplier = 1.f;
    float zoomDamping = 5.f;
    // Target distance from the pivot.
    float distance = 10.f;
    float minDistance = 5.f;
    float maxDistance = 15.f;

    // Non-finite input is ignored.
    void Move(const Engine::Vector2& movement);
    void Zoom(float zoom);

    Engine::Vector2 PositionOffset() const { return positionOffset; }
    Engine::Vector2 CurrentPositionOffset() const { return currentPositionOffset; }
    float CurrentDistance() const { return currentDistance; }

    void Awake() override;
    void LateUpdate() override;
    // The pan area, the eased offset (blue) and the target offset (green).
    void OnDrawGizmosSelected() override;

private:
    Engine::Vector2 positionOffset;
    Engine::Vector2 currentPositionOffset;
    float currentDistance = 0.f;
};

} // namespace NorvixGames::Cameras
