#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace Engine {

class VehicleController;

// The engine's revolutions and gear of the VehicleController on the same object. A controller
// with wheels reports its own gearbox, which drives the car. Without wheels they are estimated from
// its speed and throttle through a simple gearbox: it shifts up past a gear's top speed and down
// below 85 % of the previous gear's; reverse (-1) while rolling or pulling backwards, neutral (0)
// at rest; within a gear the revolutions rise from idle to the maximum with the share of the gear's
// top speed. Either way, at pull-away the throttle holds them up, in neutral it revs them, and they
// follow their target smoothly each frame.
//
// The engine's sound plays on two looping sources the vehicle carries: the engine loop, whose pitch
// the revolutions drive and whose volume rises with them and with the throttle, and the idle loop,
// which fades out as the revolutions leave idle. A third source is the horn.
class VehicleAudio : public Behaviour {
public:
    Ref<AudioSource> engineSound;
    Ref<AudioSource> idleSound;
    Ref<AudioSource> hornSound;
    // The engine loop's pitch at idle and at the maximum revolutions.
    float minEnginePitch = 0.7f;
    float maxEnginePitch = 2.1f;
    float maxEngineVolume = 1.f;
    float idleVolume = 0.25f;

    // Sounds the horn while on.
    void SetHorn(bool on);
    bool IsHornOn() const { return hornOn; }

    float EngineRpm() const { return rpm; }
    int Gear() const { return gear; }

    float IdleRpm() const { return idleRpm; }
    void SetIdleRpm(float value) { idleRpm = value; }
    float MaxRpm() const { return maxRpm; }
    void SetMaxRpm(float value) { maxRpm = value; }
    // Top speed of each forward gear, m/s, rising.
    const std::vector<float>& GearTopSpeeds() const { return gearTopSpeeds; }
    void SetGearTopSpeeds(std::vector<float> value);
    float ReverseTopSpeed() const { return reverseTopSpeed; }
    void SetReverseTopSpeed(float value) { reverseTopSpeed = value; }

    void Update() override;
    void OnDisable() override;

private:
    void UpdateSound(float throttle);

    float idleRpm = 800.f;
    float maxRpm = 7000.f;
    std::vector<float> gearTopSpeeds{9.f, 16.f, 24.f, 33.f, 43.f, 55.f};
    float reverseTopSpeed = 12.f;

    Ref<VehicleController> controller;
    float rpm = 800.f;
    int gear = 0;
    bool hornOn = false;
};

} // namespace Engine
