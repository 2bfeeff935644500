/*
 * Follows the wiper switch with a blend value that eases towards 1 when on and 0 when off, and
 * sets the stalk's rotation from it every frame. Without a module the switch counts as off.
 */
#include "Project/Scripts/Vehicles/VehicleParts/VehicleWiperHandle.h"

#include "Project/Scripts/Vehicles/VehicleParts/VehicleWiperModule.h"
#include "engine/core/Time.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace NorvixGames::Vehicle {

void VehicleWiperHandle::Initialize(VehicleWiperModule* module) { wiperModule = module; }

void VehicleWiperHandle::ResetRotation() {
    GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(defaultRotation));
}

void VehicleWiperHandle::Awake() {
    if (!audioSource) audioSource = GetComponent<Engine::AudioSource>();
}

void VehicleWiperHandle::Update() {
    auto* module = wiperModule.Get();
    const bool running = module && module->IsRunning();
    if (running != lastWiperState)
        if (auto* sound = audioSource.Get()) sound->Play();
    const float target = running ? 1.f : 0.f;
    // Closes a share of the remaining gap each frame: at 0.02 s that is 20%, so 0 goes to 0.2,
    // then 0.36. The clamp stops frames longer than 0.1 s from overshooting.
    value += (target - value) * Engine::Mathf::Clamp01(Engine::Time::DeltaTime() * 10.f);
    const Engine::Vector3 euler = Engine::Vector3::Lerp(defaultRotation, runningRotation, Engine::Mathf::Clamp01(value));
    GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(euler));
    lastWiperState = running;
}

} // namespace NorvixGames::Vehicle
