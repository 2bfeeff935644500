#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view of the scene. Screen points are pixels from the bottom-left of the camera's target (the
// screen, or its target texture) with z the depth in world units along the camera's forward axis
// (negative behind the camera); viewport points are the same with x and y in 0..1.
class Camera : public Behaviour {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    // The first enabled camera tagged "MainCamera", or none.
    static Camera* Main();
    // Enabled cameras, in the order they were enabled.
    static const std::vector<Ref<Camera>>& AllCameras();

    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    bool Orthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float value) { nearClipPlane = value; }
    float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float value) { farClipPlane = value; }
    // Cameras drawing to the same target are drawn lowest depth first.
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    // Bit n set: objects on layer n are drawn.
    int CullingMask() const { return cullingMask; }
    void SetCullingMask(int mask) { cullingMask = mask; }
    CameraClearFlags ClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClearFlags value) { clearFlags = value; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color value) { backgroundColor = value; }

    RenderTexture* TargetTexture() const { return targetTexture.Get(); }
    void SetTargetTexture(RenderTexture* texture) { targetTexture = texture; }

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Matrix4x4 ProjectionMatrix() const;
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // z is the distance in front of the camera at which the point lies.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point (z is ignored).
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // Draws the camera now, into its target texture or the screen, also while it is disabled.
    void Render();
    // How many times Render() has drawn this camera.
    uint64_t RenderCount() const { return renderCount; }

    void OnEnable() override;
    void OnDisable() override;

private:
    // View-space point (x, y, depth) of a viewport point.
    Vector3 ViewportToView(const Vector3& viewport) const;

    float fieldOfView = 60.f;
    bool orthographic = false;
    float orthographicSize = 5.f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    float depth = 0.f;
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    Ref<RenderTexture> targetTexture;
    uint64_t renderCount = 0;
};

} // namespace Engine
