/*
 * A looping tween drives a single offset, and Update passes its changes on to the wheel colliders'
 * objects as vertical movement. Switching the mode only replaces the tween, so the wheels ease
 * back when it ends.
 */
#include "Project/Scripts/Vehicles/VehicleParts/VehicleBounceModeModule.h"

#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"
#include "engine/tween/Tweens.h"
#include "engine/vehicles/VehicleController.h"

namespace NorvixGames::Vehicle {

// Only the settings are copied; the copy collects its own wheels in Awake and does not share the
// source's tween.
VehicleBounceModeModule::VehicleBounceModeModule(const VehicleBounceModeModule& other)
    : Behaviour(other), distance(other.distance), speed(other.speed) {}

void VehicleBounceModeModule::Awake() {
    wheels.clear();
    if (auto* controller = GetComponent<Engine::VehicleController>())
        for (auto& wheel : controller->Wheels())
            if (auto* collider = wheel.wheelCollider.Get()) wheels.emplace_back(collider->GetSceneObject());
}

void VehicleBounceModeModule::Toggle() {
    if (isBouncing) DisableMode();
    else EnableMode();
}

void VehicleBounceModeModule::EnableMode() {
    if (isBouncing) return;
    isBouncing = true;
    TweenOffset(distance, true);
}

// Heads for 0 from wherever the bounce stands.
void VehicleBounceModeModule::DisableMode() {
    if (!isBouncing) return;
    isBouncing = false;
    TweenOffset(0.f, false);
}

void VehicleBounceModeModule::TweenOffset(float end, bool endless) {
    // An endless tween left running would keep writing the offset against the new one.
    tween.Kill();
    tween = Engine::Tweens::To([this] { return offset; }, [this](float value) { offset = value; }, end, speed)
                .SetSpeedBased()
                .SetEase(Engine::Ease::InOutSine)
                .SetTarget(this);
    // Swings back and forth between the offset at the start and `end` until killed.
    if (endless) tween.SetLoops(-1, Engine::LoopType::Yoyo);
}

void VehicleBounceModeModule::Update() {
    // Adding the difference keeps each wheel's own height: an offset going from 0.05 to 0.08 lifts
    // it by 0.03, and a return to 0 takes back what was added.
    const float delta = offset - lastOffset;
    lastOffset = offset;
    if (delta == 0.f) return;
    for (auto& wheel : wheels)
        if (auto* object = wheel.Get()) {
            auto* transform = object->GetTransform();
            transform->SetLocalPosition(transform->LocalPosition() + Engine::Vector3(0.f, delta, 0.f));
        }
}

} // namespace NorvixGames::Vehicle
