#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace NorvixGames::Vehicle {

// A folding side mirror that eases between its unfolded and folded rotations in 1 s.
class VehicleSideMirror : public Engine::Behaviour {
public:
    VehicleSideMirror() = default;
    VehicleSideMirror(const VehicleSideMirror& other);

    // Scene data: the initial state; afterwards the current one.
    bool isOpened = true;
    // Scene data. Local Euler angles, degrees.
    Engine::Vector3 openedStateRotation;
    Engine::Vector3 closedStateRotation;

    bool IsOpened() const { return isOpened; }
    // Stops a fold in progress and eases from where it is.
    void SetState(bool open);
    void Open() { SetState(true); }
    void Close() { SetState(false); }

    // Editor tools: store the current local Euler angles as the unfolded or folded rotation.
    void SetupOpenedStateRotation();
    void SetupClosedStateRotation();

    void Awake() override;

private:
    Engine::Tween tween;
};

} // namespace NorvixGames::Vehicle
