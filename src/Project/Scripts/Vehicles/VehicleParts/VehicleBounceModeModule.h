#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace NorvixGames::Vehicle {

// Pumps the wheels up and down by `distance` while on, and eases them back to rest when off.
// The lift is applied as a difference every frame, so the wheels end exactly where they were.
class VehicleBounceModeModule : public Engine::Behaviour {
public:
    VehicleBounceModeModule() = default;
    // A copy bounces on its own.
    VehicleBounceModeModule(const VehicleBounceModeModule& other);

    // Metres.
    float distance = 0.05f;
    // Metres per second.
    float speed = 0.075f;

    bool IsBouncing() const { return isBouncing; }
    // The objects of the physics wheels, in the controller's wheel order; taken at creation.
    const std::vector<Engine::Ref<Engine::SceneObject>>& Wheels() const { return wheels; }

    void Toggle();
    void EnableMode();
    void DisableMode();

    void Awake() override;
    void Update() override;

private:
    void TweenOffset(float end, bool endless);

    bool isBouncing = false;
    Engine::Tween tween;
    float offset = 0.f;
    float lastOffset = 0.f;
    std::vector<Engine::Ref<Engine::SceneObject>> wheels;
};

} // namespace NorvixGames::Vehicle
