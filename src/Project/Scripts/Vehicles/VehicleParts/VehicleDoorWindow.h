#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::Vehicle {

// A sliding door window, posed every frame between its opened (0) and closed (1) poses.
class VehicleDoorWindow : public Engine::Behaviour {
public:
    // Scene data. 0 fully open (down), 1 fully closed (up).
    float positionValue = 1.f;
    Engine::Vector3 closedPosition;
    // Local Euler angles, degrees.
    Engine::Vector3 closedRotation;
    Engine::Vector3 openedPosition;
    Engine::Vector3 openedRotation;
    // Motor sound while the window moves; the window's own when unset at creation; optional.
    Engine::Ref<Engine::AudioSource> audioSource;

    float PositionValue() const { return positionValue; }
    // Clamped to 0..1.
    void SetPositionValue(float value);

    // Editor tools: store the current local pose as the closed or opened pose, or go to it.
    void SetupClosedPositionAndRotation();
    void SetupOpenedPositionAndRotation();
    void PasteClosedPositionAndRotation();
    void PasteOpenedPositionAndRotation();

    void Awake() override;
    void Update() override;

private:
    float lastPositionValue = 0.f;
};

} // namespace NorvixGames::Vehicle
