/*
 * SetHandlePosition only stores the position and plays the click; Update then turns the stalk
 * toward the matching rotation over the following frames.
 */
#include "Project/Scripts/Vehicles/VehicleParts/VehicleBlinkerHandle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace NorvixGames::Vehicle {

void VehicleBlinkerHandle::SetHandlePosition(Position value) {
    // Compared before the assignment, so setting the same position again stays silent.
    if (value != position)
        if (auto* sound = audioSource.Get()) sound->Play();
    position = value;
}

Engine::Quaternion VehicleBlinkerHandle::GetRotation() const {
    switch (position) {
        case Position::LeftLight: return Engine::Quaternion::Euler(leftBlinkingRotation);
        case Position::RightLight: return Engine::Quaternion::Euler(rightBlinkingRotation);
        default: return Engine::Quaternion::Euler(defaultRotation);
    }
}

// Snaps the pose without changing the position, so with an indicator on, Update eases the stalk
// back out.
void VehicleBlinkerHandle::ResetRotation() {
    GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(defaultRotation));
}

void VehicleBlinkerHandle::Awake() {
    if (!audioSource) audioSource = GetComponent<Engine::AudioSource>();
}

void VehicleBlinkerHandle::Update() {
    auto* transform = GetTransform();
    // A frame of 0.02 s covers 0.2 of the remaining turn; from 0.1 s on the stalk arrives at once.
    const float t = Engine::Mathf::Clamp01(Engine::Time::DeltaTime() * 10.f);
    transform->SetLocalRotation(Engine::Quaternion::Lerp(transform->LocalRotation(), GetRotation(), t));
}

} // namespace NorvixGames::Vehicle
