/*
 * Turns the vehicle's speed and throttle into engine revolutions and a gear, then into the pitch
 * and volume of the looping sounds. Each frame picks a target, taken from the controller's gearbox
 * or estimated here, moves the smoothed revolutions toward it and updates the sources from the
 * result. The horn is separate and changes on request.
 */
#include "engine/vehicles/VehicleAudio.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/vehicles/VehicleController.h"

namespace Engine {

namespace {

constexpr float RestSpeed = 0.5f;      // m/s
constexpr float PedalThreshold = 0.05f;
constexpr float DownshiftShare = 0.85f;
constexpr float PullAwayShare = 0.25f; // of the rev range, at full throttle
constexpr float Response = 10.f;       // per second

} // namespace

void VehicleAudio::SetGearTopSpeeds(std::vector<float> value) {
    // The shift loops walk the gears in order and need rising speeds.
    std::sort(value.begin(), value.end());
    gearTopSpeeds = std::move(value);
}

void VehicleAudio::Update() {
    if (!controller) controller = GetSceneObject()->GetComponent<VehicleController>();
    VehicleController* c = controller.Get();
    float speed = c ? c->Speed() : 0.f;
    float throttle = c ? c->ThrottleInput() : 0.f;
    int gears = static_cast<int>(gearTopSpeeds.size());
    float range = maxRpm - idleRpm;

    float target = idleRpm;
    if (c && !c->Wheels().empty()) {
        // A car on wheels: the sound follows the gearbox that drives it.
        gear = c->Gear();
        target = c->EngineRpm();
    } else {
        if (speed < -RestSpeed || (throttle < -PedalThreshold && speed < RestSpeed)) {
            gear = -1;
        } else if (gears > 0 && (speed > RestSpeed || throttle > PedalThreshold)) {
            // Starting from the last gear gives hysteresis. With the default speeds, 20 m/s climbs
            // to third, since 20 > 16 but not > 24; the shift back to second waits until 16 * 0.85
            // = 13.6 m/s.
            gear = std::clamp(gear, 1, gears);
            while (gear < gears && speed > gearTopSpeeds[static_cast<size_t>(gear - 1)]) ++gear;
            while (gear > 1 && speed < gearTopSpeeds[static_cast<size_t>(gear - 2)] * DownshiftShare) --gear;
        } else {
            gear = 0;
        }
        if (gear != 0) {
            float top = gear < 0 ? reverseTopSpeed : gearTopSpeeds[static_cast<size_t>(gear - 1)];
            // At 12 m/s in third with the defaults this gives 800 + 6200 * 12 / 24 = 3900.
            if (top > 0.f) target += range * Mathf::Clamp01(Mathf::Abs(speed) / top);
        }
    }

    if (gear == 0) target += Mathf::Max(0.f, Mathf::Abs(throttle)) * range * 0.5f;
    else target = Mathf::Max(target, idleRpm + range * PullAwayShare * Mathf::Abs(throttle));
    // At 60 frames per second a sixth of the gap closes per frame; the clamp stops long frames
    // from overshooting.
    rpm += (target - rpm) * Mathf::Clamp01(Time::DeltaTime() * Response);
    UpdateSound(throttle);
}

void VehicleAudio::UpdateSound(float throttle) {
    const float range = maxRpm - idleRpm;
    const float share = range > 0.f ? Mathf::Clamp01((rpm - idleRpm) / range) : 0.f;
    const float pedal = Mathf::Clamp01(Mathf::Abs(throttle));
    auto keepPlaying = [](AudioSource* source) {
        if (source->IsActiveAndEnabled() && !source->IsPlaying() && !source->IsPaused()) source->Play();
    };
    if (auto* engine = engineSound.Get()) {
        engine->SetPitch(Mathf::Lerp(minEnginePitch, maxEnginePitch, share));
        // The weights add up to 1, so the full volume needs both maximum revolutions and full
        // throttle.
        engine->SetVolume(maxEngineVolume * (0.15f + 0.45f * share + 0.4f * pedal));
        keepPlaying(engine);
    }
    if (auto* idle = idleSound.Get()) {
        // The idle loop is silent from a quarter of the rev range on.
        idle->SetVolume(idleVolume * (1.f - Mathf::Clamp01(share * 4.f)));
        keepPlaying(idle);
    }
}

void VehicleAudio::SetHorn(bool on) {
    if (on == hornOn) return;
    hornOn = on;
    auto* horn = hornSound.Get();
    if (!horn || !horn->IsActiveAndEnabled()) return;
    if (on) horn->Play();
    else horn->Stop();
}

void VehicleAudio::OnDisable() {
    // Clearing the state lets the next SetHorn(true) sound again instead of returning early.
    hornOn = false;
    if (auto* horn = hornSound.Get()) horn->Stop();
}

} // namespace Engine
