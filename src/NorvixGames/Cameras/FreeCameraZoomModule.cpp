/*
 * Input moves only the target; OnUpdate clamps it and eases the distance after it, and ModifyZoom
 * hands over the result.
 */
#include "NorvixGames/Cameras/FreeCameraZoomModule.h"

#include <cmath>

#include "NorvixGames/Cameras/FreeCamera.h"
#include "engine/math/Mathf.h"

namespace NorvixGames::Cameras {

using Engine::Mathf;

void FreeCameraZoomModule::OnInitialize() { targetDistance = distance = initialDistance; }

void FreeCameraZoomModule::OnUpdate(float deltaTime) {
    auto* rig = freeCamera.Get();
    float input = rig && rig->InputProvider() ? rig->InputProvider()->ZoomValue() : 0.f;
    if (input != 0.f && std::isfinite(input)) targetDistance -= input;
    // The minimum wins when the limits cross. An initialDistance outside them is not cut at once
    // but eased back in.
    targetDistance = Mathf::Max(minDistance, Mathf::Min(targetDistance, maxDistance));
    distance = Mathf::Lerp(distance, targetDistance, zoomSpeed * deltaTime);
}

void FreeCameraZoomModule::ModifyZoom(float& rigDistance, float&) { rigDistance = distance; }

} // namespace NorvixGames::Cameras
