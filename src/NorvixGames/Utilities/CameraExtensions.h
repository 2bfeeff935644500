#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
}

namespace NorvixGames::Utilities {

// Screen-space helpers over a camera's pixel rectangle (W wide, H high). A screen point is
// (x, y, depth) with a negative depth behind the camera. The central segment runs from
// GetScreenCenterMin to GetScreenCenterMax: the centres of the largest squares that fit.
class CameraExtensions {
public:
    // min(W, H).
    static float GetScreenShortSize(const Engine::Camera* camera);
    // max(W, H).
    static float GetScreenLongSize(const Engine::Camera* camera);
    // (S/2, S/2) with S the short size.
    static Engine::Vector2 GetScreenCenterMin(const Engine::Camera* camera);
    // (W - S/2, H - S/2).
    static Engine::Vector2 GetScreenCenterMax(const Engine::Camera* camera);

    static bool IsScreenPointBehindCamera(const Engine::Camera* camera, const Engine::Vector3& screenPoint);
    // Behind the camera, or closer than `screenDeadZone` to an edge (a point on the inset border is on screen).
    static bool IsScreenPointOutOfScreen(const Engine::Camera* camera, const Engine::Vector3& screenPoint,
                                         float screenDeadZone);
    static bool IsWorldPointOutOfScreen(const Engine::Camera* camera, const Engine::Vector3& worldPoint,
                                        float screenDeadZone);
    static bool IsWorldPointBehind(const Engine::Camera* camera, const Engine::Vector3& worldPoint);

    // The nearest point of the central segment, with depth 0.
    static Engine::Vector3 CalculateNearestScreenCenterPoint(const Engine::Camera* camera,
                                                             const Engine::Vector3& screenPoint);
    // Mirrors a central-segment point along the segment by where `screenPoint` lies: left to right
    // on a landscape screen, top to bottom otherwise.
    static Engine::Vector3 InvertScreenCenterPoint(const Engine::Camera* camera, const Engine::Vector3& centerPoint,
                                                   const Engine::Vector3& screenPoint);
    // The point of the stadium around the central segment (radius S/2 - margin) towards which an
    // off-screen point lies; a point behind the camera goes to the mirrored side, lower half.
    static Engine::Vector3 CalculateNearestScreenBorderPoint(const Engine::Camera* camera,
                                                             const Engine::Vector3& screenPoint, float margin);
    // The world point's screen position, or its border point when it is off screen or behind.
    static Engine::Vector3 CalculateNearestScreenPoint(const Engine::Camera* camera, const Engine::Vector3& worldPoint,
                                                       float screenMargin);
};

} // namespace NorvixGames::Utilities
