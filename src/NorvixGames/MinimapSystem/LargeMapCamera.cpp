#include "NorvixGames/MinimapSystem/LargeMapCamera.h"

#include <cmath>

#include "NorvixGames/MinimapSystem/LargeMap.h"
#include "NorvixGames/MinimapSystem/MinimapSettings.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchInput.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace NorvixGames::MinimapSystem {

using namespace Engine;

namespace {

// A broken input device must not throw the map to infinity.
float Axis(const std::string& name) {
    float value = TouchInput::GetAxis(name);
    return std::isfinite(value) ? value : 0.f;
}

// Above the maximum gives the maximum, then below the minimum the minimum: the minimum wins when
// the limits cross.
float Limit(float value, float min, float max) {
    if (value > max) value = max;
    if (value < min) value = min;
    return value;
}

} // namespace

void LargeMapCamera::Awake() {
    camera = GetComponent<Camera>();
    auto* settings = MinimapSettings::Instance();
    if (camera && settings) camera->SetTargetTexture(settings->LargeMapTexture());
    Vector3 position = GetTransform()->Position();
    cameraHeight = position.y;
    targetDistance = currentDistance = zoom;
    targetPos = currentPos = {position.x, position.z};
}

void LargeMapCamera::OnEnable() { LargeMap::SetCamera(this); }

void LargeMapCamera::Start() {
    if (inactiveOnStart) GetSceneObject()->SetActive(false);
}

void LargeMapCamera::Update() {
    const float p = Mathf::Clamp01(zoomPercent);
    const Vector2 min = Vector2::Lerp({zoomInLeftLimit, zoomInBottomLimit}, {zoomOutLeftLimit, zoomOutBottomLimit}, p);
    const Vector2 max = Vector2::Lerp({zoomInRightLimit, zoomInTopLimit}, {zoomOutRightLimit, zoomOutTopLimit}, p);

    // Per frame, not per second: the content follows the finger.
    const float pan = -moveInputMultiplier * (1.f - 0.5f * p);
    targetPos.x = Limit(targetPos.x + Axis(moveInputX) * pan, min.x, max.x);
    targetPos.y = Limit(targetPos.y + Axis(moveInputY) * pan, min.y, max.y);

    targetDistance -= Axis(zoomInput) * zoomInputMultiplier;
    // Above minZoom gives minZoom, then below maxZoom gives maxZoom, which wins when they cross.
    if (targetDistance > minZoom) targetDistance = minZoom;
    if (targetDistance < maxZoom) targetDistance = maxZoom;

    const float dt = Runtime::Current().deltaTime;
    currentPos = Vector2::Lerp(currentPos, targetPos, Mathf::Clamp01(moveDamping * dt));
    currentDistance = Mathf::Lerp(currentDistance, targetDistance, Mathf::Clamp01(zoomDamping * dt));

    zoomPercent = minZoom == maxZoom ? 0.f : Mathf::Clamp01((currentDistance - minZoom) / (maxZoom - minZoom));

    GetTransform()->SetPosition({currentPos.x, cameraHeight, currentPos.y});
    if (camera) camera->SetOrthographicSize(currentDistance);
}

} // namespace NorvixGames::MinimapSystem
