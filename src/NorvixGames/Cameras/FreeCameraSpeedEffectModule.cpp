#include "NorvixGames/Cameras/FreeCameraSpeedEffectModule.h"

#include "NorvixGames/Cameras/FreeCamera.h"
#include "engine/math/Mathf.h"

namespace NorvixGames::Cameras {

using Engine::Mathf;

void FreeCameraSpeedEffectModule::OnUpdate(float deltaTime) {
    auto* rig = freeCamera.Get();
    float speed = rig ? rig->pivot.Velocity().Magnitude() * 3.6f : 0.f;
    float s = minSpeed != maxSpeed ? Mathf::Clamp01((speed - minSpeed) / (maxSpeed - minSpeed)) : 0.f;
    fov = Mathf::Lerp(fov, s * maxFov, Mathf::Abs(maxFov) * deltaTime);
    distance = Mathf::Lerp(distance, s * maxDistance, Mathf::Abs(maxDistance) * deltaTime);
    shakeIntensity = Mathf::Lerp(shakeIntensity, s * maxNoiseFrequency, Mathf::Abs(maxNoiseFrequency) * deltaTime);
}

void FreeCameraSpeedEffectModule::ModifyZoom(float& rigDistance, float& rigFov) {
    // Nothing else writes the field of view, so the offset applied last time is still in it.
    rigFov = rigFov - lastFov + fov;
    // The zoom module writes the distance afresh on each tick it is active; only when it is not
    // does the last offset have to come out first.
    auto* rig = freeCamera.Get();
    bool freshDistance = rig && rig->zoomModule.IsActive();
    rigDistance = (freshDistance ? rigDistance : rigDistance - lastDistance) + distance;
    lastFov = fov;
    lastDistance = distance;
}

} // namespace NorvixGames::Cameras
