/*
 * Poses a window by blending between two stored local poses and plays a sound while its value
 * changes. Other code only sets the value; Update does the moving. The Setup methods record the
 * poses that Update and the Paste methods read.
 */
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDoorWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace NorvixGames::Vehicle {

void VehicleDoorWindow::SetPositionValue(float value) { positionValue = Engine::Mathf::Clamp01(value); }

void VehicleDoorWindow::Awake() {
    if (!audioSource) audioSource = GetComponent<Engine::AudioSource>();
}

void VehicleDoorWindow::Update() {
    if (auto* sound = audioSource.Get()) {
        if (positionValue == lastPositionValue) sound->Stop();
        else if (!sound->IsPlaying()) sound->Play();
    }
    // Clamped again because the field is public and can be set without the setter.
    const float t = Engine::Mathf::Clamp01(positionValue);
    auto* transform = GetTransform();
    // A straight blend of the three angles, not a rotation blend.
    transform->SetLocalPosition(openedPosition + (closedPosition - openedPosition) * t);
    // Each angle is blended as a plain number: from 350 to 10 degrees the halfway point is 180,
    // not 0.
    transform->SetLocalEulerAngles(openedRotation + (closedRotation - openedRotation) * t);
    lastPositionValue = positionValue;
}

void VehicleDoorWindow::SetupClosedPositionAndRotation() {
    closedPosition = GetTransform()->LocalPosition();
    closedRotation = GetTransform()->LocalEulerAngles();
}

void VehicleDoorWindow::SetupOpenedPositionAndRotation() {
    openedPosition = GetTransform()->LocalPosition();
    openedRotation = GetTransform()->LocalEulerAngles();
}

// While Update runs, a pasted pose lasts only until the next frame.
void VehicleDoorWindow::PasteClosedPositionAndRotation() {
    GetTransform()->SetLocalPosition(closedPosition);
    GetTransform()->SetLocalEulerAngles(closedRotation);
}

void VehicleDoorWindow::PasteOpenedPositionAndRotation() {
    GetTransform()->SetLocalPosition(openedPosition);
    GetTransform()->SetLocalEulerAngles(openedRotation);
}

} // namespace NorvixGames::Vehicle
