#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::Utilities {

// Holds its object's world rotation at `rotation` every frame, whatever its parents do.
class KeepWorldRotation : public Engine::Behaviour {
public:
    // Take the rotation the object has at creation instead of `rotation`.
    bool useInitialRotation = false;
    Engine::Vector3 rotation{0.f, 0.f, 0.f};

    void Awake() override;
    void Update() override;
};

} // namespace NorvixGames::Utilities
