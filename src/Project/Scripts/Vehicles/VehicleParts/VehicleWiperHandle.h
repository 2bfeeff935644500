#pragma once
#include "Project/Scripts/Vehicles/VehicleParts/IWiperComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::Vehicle {

class VehicleWiperModule;

// The wiper stalk: clicks on every change of the switch and eases to its running or rest pose.
class VehicleWiperHandle : public Engine::Behaviour, public IWiperComponent {
public:
    // Scene data: local Euler angles, degrees.
    Engine::Vector3 defaultRotation;
    Engine::Vector3 runningRotation;
    // The stalk's own when unset at creation; optional.
    Engine::Ref<Engine::AudioSource> audioSource;

    void Initialize(VehicleWiperModule* module) override;
    void ResetRotation();
    // 0 at rest, 1 in the running pose.
    float Value() const { return value; }

    void Awake() override;
    void Update() override;

protected:
    Engine::Ref<VehicleWiperModule> wiperModule;
    bool lastWiperState = false;
    float value = 0.f;
};

} // namespace NorvixGames::Vehicle
