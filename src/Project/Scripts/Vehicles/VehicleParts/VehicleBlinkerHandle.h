#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::Vehicle {

// The indicator stalk: clicks when moved and eases to the pose of its position.
class VehicleBlinkerHandle : public Engine::Behaviour {
public:
    enum class Position { Default = 0, LeftLight = 1, RightLight = 2 };

    // Scene data: local Euler angles, degrees.
    Engine::Vector3 defaultRotation;
    Engine::Vector3 leftBlinkingRotation;
    Engine::Vector3 rightBlinkingRotation;
    // The stalk's own when unset at creation; optional.
    Engine::Ref<Engine::AudioSource> audioSource;

    Position HandlePosition() const { return position; }
    // Clicks when the position changes.
    void SetHandlePosition(Position value);
    // The pose of the current position.
    Engine::Quaternion GetRotation() const;
    void ResetRotation();

    void Awake() override;
    void Update() override;

private:
    Position position = Position::Default;
};

} // namespace NorvixGames::Vehicle
