/*
 * Converts points between world, view, viewport and screen space for a camera, and keeps the
 * render service's list of enabled cameras up to date. World points go through the view and
 * projection matrices to the viewport and are then scaled by the target's pixel size. The way back
 * rebuilds a view-space point from the viewport position and a depth, then applies the camera's
 * transform. Both directions read the current target size and lens settings on every call, so
 * nothing needs refreshing after a setter.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace Engine {

// The runtime check comes first because the camera list belongs to a render service. Empty
// references in the list are skipped.
Camera* Camera::Main() {
    if (!Runtime::Exists()) return nullptr;
    for (auto& camera : RenderService::Get().Cameras())
        if (camera && camera->CompareTag(MainCameraTag)) return camera.Get();
    return nullptr;
}

const std::vector<Ref<Camera>>& Camera::AllCameras() { return RenderService::Get().Cameras(); }

int Camera::PixelWidth() const { return targetTexture ? targetTexture->Width() : Screen::Width(); }

int Camera::PixelHeight() const { return targetTexture ? targetTexture->Height() : Screen::Height(); }

float Camera::Aspect() const {
    int h = PixelHeight();
    // A target without height yields 1, which avoids a division by zero and keeps the projection
    // usable.
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.f;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                                orthographicSize, nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    auto* t = GetTransform();
    return Matrix4x4::WorldToCamera(t->Position(), t->Rotation());
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
    auto* t = GetTransform();
    // Unit scale keeps the object's own scale out of the conversion, so depths stay in world
    // units.
    return Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = ProjectionMatrix() * Vector4(view, 1.f);
    // A point in the camera's own plane has no projection; keep the result finite.
    float w = clip.w;
    if (std::fabs(w) < 1e-6f) w = w < 0.f ? -1e-6f : 1e-6f;
    // Maps -1..1 to 0..1, so 0 lands at the centre, 0.5. The depth comes from view space, not from
    // the projected z, which lets ViewportToWorldPoint take the result back.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()), viewport.z};
}

// Undoes the projection without inverting its matrix. In perspective the visible half height grows
// with depth: with a 60 degree field of view, aspect 2 and z = 10, viewport x = 1 gives 1 * 10 *
// 0.577 * 2, about 11.5 units to the right. In orthographic mode depth does not affect x and y.
Vector3 Camera::ViewportToView(const Vector3& viewport) const {
    float nx = viewport.x * 2.f - 1.f, ny = viewport.y * 2.f - 1.f, z = viewport.z;
    float aspect = Aspect();
    if (orthographic) return {nx * orthographicSize * aspect, ny * orthographicSize, z};
    float halfHeight = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {nx * z * halfHeight * aspect, ny * z * halfHeight, z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return CameraToWorldMatrix().MultiplyPoint3x4(ViewportToView(viewport));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    auto* t = GetTransform();
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Perspective rays fan out from the camera's position, so the near plane must not lie at
    // distance zero or the direction would have no length. Orthographic rays are all parallel.
    Vector3 direction = orthographic ? t->Forward() : origin - t->Position();
    return {origin, direction};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Render() {
    ++renderCount;
    RenderService::Get().Render(*this);
}

void Camera::OnEnable() { RenderService::Get().AddCamera(this); }

void Camera::OnDisable() { RenderService::Get().RemoveCamera(this); }

} // namespace Engine
