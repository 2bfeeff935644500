#pragma once
#include "Project/Scripts/Vehicles/VehicleParts/IWiperComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace NorvixGames::Vehicle {

class VehicleWiperModule;

// A wiper arm: sweeps up and down (0.75 s each way) while the wipers run, then returns to rest.
class VehicleWiper : public Engine::Behaviour, public IWiperComponent {
public:
    VehicleWiper() = default;
    // A copy runs its own sweep.
    VehicleWiper(const VehicleWiper& other);

    static constexpr float StrokeDuration = 0.75f;

    // Scene data: local Euler angles, degrees.
    Engine::Vector3 defaultRotation;
    Engine::Vector3 upRotation;
    // The arm's own when unset at creation; optional.
    Engine::Ref<Engine::AudioSource> audioSource;

    void Initialize(VehicleWiperModule* module) override;
    void ResetRotation();

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<VehicleWiperModule> wiperModule;
    bool lastWiperRunning = false;
    Engine::Tween tween;
};

} // namespace NorvixGames::Vehicle
