#pragma once
#include "NorvixGames/Cameras/FreeCameraModifierModule.h"
#include "NorvixGames/Cameras/IFreeCameraShakeModifier.h"
#include "NorvixGames/Cameras/IFreeCameraZoomModifier.h"

namespace NorvixGames::Cameras {

// Widens the view, pulls the camera back and shakes it as the pivot speeds up, between two
// speeds in km/h. Each offset eases toward its target at a rate equal to its own maximum.
class FreeCameraSpeedEffectModule : public FreeCameraModifierModule,
                                    public IFreeCameraZoomModifier,
                                    public IFreeCameraShakeModifier {
public:
    // Scene data.
    float maxFov = 10.f;
    float maxDistance = 0.f;
    float maxNoiseFrequency = 2.5f;
    float minSpeed = 80.f;
    float maxSpeed = 150.f;

    // Current offsets, and those applied to the rig last time.
    float fov = 0.f;
    float distance = 0.f;
    float shakeIntensity = 0.f;
    float lastFov = 0.f;
    float lastDistance = 0.f;

    void OnUpdate(float deltaTime) override;
    // The rig's field of view and distance carry the current offsets in full.
    void ModifyZoom(float& rigDistance, float& rigFov) override;
    void ModifyShake(float& rigShakeIntensity) override { rigShakeIntensity = shakeIntensity; }
};

} // namespace NorvixGames::Cameras
