/*
 * Turns the wiper switch into arm movement by comparing it with its value in the last frame. A
 * change to on starts an endless back-and-forth tween and the sound; a change to off replaces it
 * with a single stroke back to rest, whose end stops the sound. A missing module counts as off.
 */
#include "Project/Scripts/Vehicles/VehicleParts/VehicleWiper.h"

#include "Project/Scripts/Vehicles/VehicleParts/VehicleWiperModule.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"

namespace NorvixGames::Vehicle {

// The running flag is left out, so a copy made in mid-sweep sees the switch as newly on and starts
// its own tween.
VehicleWiper::VehicleWiper(const VehicleWiper& other)
    : Behaviour(other), IWiperComponent(other), defaultRotation(other.defaultRotation),
      upRotation(other.upRotation), audioSource(other.audioSource), wiperModule(other.wiperModule) {}

void VehicleWiper::Initialize(VehicleWiperModule* module) { wiperModule = module; }

void VehicleWiper::ResetRotation() { GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(defaultRotation)); }

void VehicleWiper::Awake() {
    if (!audioSource) audioSource = GetComponent<Engine::AudioSource>();
}

void VehicleWiper::Update() {
    auto* module = wiperModule.Get();
    const bool running = module && module->IsRunning();
    if (running && !lastWiperRunning) {
        tween.Kill();
        tween = Engine::Tweens::LocalRotate(GetTransform(), Engine::Quaternion::Euler(upRotation), StrokeDuration)
                    .SetEase(Engine::Ease::InOutSine)
                    .SetLoops(-1, Engine::LoopType::Yoyo)
                    .SetTarget(this);
        if (auto* sound = audioSource.Get()) sound->Play();
    } else if (!running && lastWiperRunning) {
        tween.Kill();
        tween = Engine::Tweens::LocalRotate(GetTransform(), Engine::Quaternion::Euler(defaultRotation), StrokeDuration)
                    .SetEase(Engine::Ease::InOutSine)
                    .SetTarget(this)
                    .OnComplete([sound = audioSource] {
                        // The sound lasts until the arm is at rest. The callback holds its own
                        // reference to the source and does not go through the wiper.
                        if (sound) sound->Stop();
                    });
    }
    lastWiperRunning = running;
}

} // namespace NorvixGames::Vehicle
