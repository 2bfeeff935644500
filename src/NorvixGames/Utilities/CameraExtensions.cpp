/*
 * Projects points into a camera's pixel rectangle and moves those out of view onto an inset
 * border. CalculateNearestScreenPoint projects a world point and tests it; a failing one is
 * clamped to the central segment, then pushed outwards from there by a fixed radius. Nothing is
 * cached: the sizes are read from the camera on each call, so a resize counts at once. The camera
 * pointer is used without a null check.
 */
#include "NorvixGames/Utilities/CameraExtensions.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

namespace NorvixGames::Utilities {

using Engine::Camera;
using Engine::Mathf;
using Engine::Vector2;
using Engine::Vector3;

namespace {
float Width(const Camera* camera) { return static_cast<float>(camera->PixelWidth()); }
float Height(const Camera* camera) { return static_cast<float>(camera->PixelHeight()); }
} // namespace

float CameraExtensions::GetScreenShortSize(const Camera* camera) { return Mathf::Min(Width(camera), Height(camera)); }

float CameraExtensions::GetScreenLongSize(const Camera* camera) { return Mathf::Max(Width(camera), Height(camera)); }

Vector2 CameraExtensions::GetScreenCenterMin(const Camera* camera) {
    float half = GetScreenShortSize(camera) / 2.f;
    return {half, half};
}

// On 1920 x 1080 the segment runs from (540, 540) to (1380, 540); on a square screen it is a
// single point.
Vector2 CameraExtensions::GetScreenCenterMax(const Camera* camera) {
    float half = GetScreenShortSize(camera) / 2.f;
    return {Width(camera) - half, Height(camera) - half};
}

bool CameraExtensions::IsScreenPointBehindCamera(const Camera*, const Vector3& screenPoint) {
    return screenPoint.z < 0.f;
}

bool CameraExtensions::IsScreenPointOutOfScreen(const Camera* camera, const Vector3& screenPoint,
                                                float screenDeadZone) {
    float d = screenDeadZone;
    return screenPoint.z < 0.f || screenPoint.x < d || screenPoint.x > Width(camera) - d || screenPoint.y < d ||
           screenPoint.y > Height(camera) - d;
}

bool CameraExtensions::IsWorldPointOutOfScreen(const Camera* camera, const Vector3& worldPoint, float screenDeadZone) {
    return IsScreenPointOutOfScreen(camera, camera->WorldToScreenPoint(worldPoint), screenDeadZone);
}

bool CameraExtensions::IsWorldPointBehind(const Camera* camera, const Vector3& worldPoint) {
    return camera->WorldToScreenPoint(worldPoint).z < 0.f;
}

Vector3 CameraExtensions::CalculateNearestScreenCenterPoint(const Camera* camera, const Vector3& screenPoint) {
    Vector2 min = GetScreenCenterMin(camera), max = GetScreenCenterMax(camera);
    // In landscape min.y equals max.y, so y is fixed and only x can slide; in portrait it is the
    // reverse.
    return {Mathf::Clamp(screenPoint.x, min.x, max.x), Mathf::Clamp(screenPoint.y, min.y, max.y), 0.f};
}

Vector3 CameraExtensions::InvertScreenCenterPoint(const Camera* camera, const Vector3& centerPoint,
                                                  const Vector3& screenPoint) {
    Vector2 min = GetScreenCenterMin(camera), max = GetScreenCenterMax(camera);
    if (Width(camera) > Height(camera)) {
        float tx = Mathf::InverseLerp(min.x, max.x, screenPoint.x);
        // Runs from max back to min: on 1920 x 1080, x = 750 gives tx = 0.25 and 1380 - 840 * 0.25
        // = 1170.
        return {max.x + (min.x - max.x) * tx, centerPoint.y, centerPoint.z};
    }
    float ty = Mathf::InverseLerp(min.y, max.y, screenPoint.y);
    return {centerPoint.x, max.y + (min.y - max.y) * ty, centerPoint.z};
}

Vector3 CameraExtensions::CalculateNearestScreenBorderPoint(const Camera* camera, const Vector3& screenPoint,
                                                            float margin) {
    Vector3 center = CalculateNearestScreenCenterPoint(camera, screenPoint);
    // Measured from the unmirrored centre, so this has to come before the swap below.
    float dx = screenPoint.x - center.x, dy = screenPoint.y - center.y;
    if (screenPoint.z < 0.f) {
        center = InvertScreenCenterPoint(camera, center, screenPoint);
        dx = -dx;
        // Downwards whatever the sign was: on 1920 x 1080 with margin 40, (750, 700, -3) ends at
        // (1170, 40).
        dy = -Mathf::Abs(dy);
    }
    float angle = Mathf::Atan2(dy, dx) * Mathf::Rad2Deg;
    // Atan2 counts from the x axis, but the vector being turned starts at Up, 90 degrees further
    // on.
    Vector3 direction = Engine::Quaternion::AngleAxis(angle - 90.f, Vector3::Forward()) * Vector3::Up();
    // On 1920 x 1080 with margin 40 the radius is 500, so (2500, 540, 5) lands on (1880, 540).
    Vector3 border = center + direction * (GetScreenShortSize(camera) / 2.f - margin);
    border.z = 0.f;
    return border;
}

Vector3 CameraExtensions::CalculateNearestScreenPoint(const Camera* camera, const Vector3& worldPoint,
                                                      float screenMargin) {
    Vector3 screenPoint = camera->WorldToScreenPoint(worldPoint);
    if (IsScreenPointOutOfScreen(camera, screenPoint, screenMargin))
        return CalculateNearestScreenBorderPoint(camera, screenPoint, screenMargin);
    // Keeps the projected depth, whereas a border point has depth 0.
    return screenPoint;
}

} // namespace NorvixGames::Utilities
