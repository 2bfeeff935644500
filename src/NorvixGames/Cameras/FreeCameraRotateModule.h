#pragma once
#include "NorvixGames/Cameras/FreeCameraModifierModule.h"
#include "NorvixGames/Cameras/IFreeCameraRotationModifier.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::Cameras {

// Orbits with the player's input, easing in world space toward targets that turn with the pivot,
// and swings back behind a moving target a while after the last input.
class FreeCameraRotateModule : public FreeCameraModifierModule, public IFreeCameraRotationModifier {
public:
    // Scene data.
    bool stationaryMode = false;
    bool followAngularZ = false;
    // Start pitch, yaw and roll in degrees.
    Engine::Vector3 initialRotation{20.f, 0.f, 0.f};
    float verticalMinAngle = 0.f;
    float verticalMaxAngle = 70.f;
    float rotationSpeed = 20.f;
    float recenterDelay = 1.5f;
    // Units per second along the pivot's forward axis, either way.
    float recenterThresholdSpeed = 5.f;

    // Current and target angles in degrees; the current ones are world angles.
    float yaw = 0.f, pitch = 0.f, roll = 0.f;
    float targetYaw = 0.f, targetPitch = 0.f, targetRoll = 0.f;
    // Scaled game time of the last input.
    float lastRotationTime = 0.f;

    bool ForwardRecenter() const { return forwardRecenter; }
    void SetForwardRecenter(bool value) { forwardRecenter = value; }
    // Read only while forward recentring is on: behind a reversing target means yaw 180.
    bool BackwardRecenter() const { return backwardRecenter; }
    void SetBackwardRecenter(bool value) { backwardRecenter = value; }

    void OnInitialize() override;
    void OnEnabled() override;
    void OnUpdate(float deltaTime) override;
    void ModifyRotation(float& rigYaw, float& rigPitch, float& rigRoll) override;

private:
    bool forwardRecenter = false;
    bool backwardRecenter = false;
};

} // namespace NorvixGames::Cameras
