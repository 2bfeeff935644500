/*
 * Writes a fixed world rotation to the object on each update, optionally captured once in Awake.
 */
#include "NorvixGames/Utilities/KeepWorldRotation.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace NorvixGames::Utilities {

namespace {
// std::fmod keeps the sign, so -30 becomes 330 by the added turn.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.f);
    if (wrapped < 0.f) wrapped += 360.f;
    // A tiny negative remainder such as -1e-6 rounds to exactly 360 once the turn is added; it
    // becomes 0 to stay below 360.
    return wrapped >= 360.f ? 0.f : wrapped;
}
} // namespace

void KeepWorldRotation::Awake() {
    if (!useInitialRotation) return;
    Engine::Vector3 e = GetTransform()->EulerAngles();
    rotation = {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
}

void KeepWorldRotation::Update() { GetTransform()->SetEulerAngles(rotation); }

} // namespace NorvixGames::Utilities
