#pragma once
#include "NorvixGames/Cameras/FreeCameraModifierModule.h"
#include "NorvixGames/Cameras/IFreeCameraZoomModifier.h"

namespace NorvixGames::Cameras {

// Sets the camera distance from the player's zoom input, eased toward a clamped target.
class FreeCameraZoomModule : public FreeCameraModifierModule, public IFreeCameraZoomModifier {
public:
    // Scene data.
    float initialDistance = 5.f;
    float minDistance = 4.f;
    float maxDistance = 7.f;
    float zoomSpeed = 5.f;

    float distance = 0.f;

    float TargetDistance() const { return targetDistance; }

    void OnInitialize() override;
    void OnUpdate(float deltaTime) override;
    // Sets the distance afresh; the field of view is left alone.
    void ModifyZoom(float& rigDistance, float& fov) override;

private:
    float targetDistance = 0.f;
};

} // namespace NorvixGames::Cameras
