/*
 * Turns the mirror to its stored open or closed rotation with one tween that each new request
 * replaces. Waking goes through the same path, so the mirror eases into its initial state instead
 * of snapping.
 */
#include "Project/Scripts/Vehicles/VehicleParts/VehicleSideMirror.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"

namespace NorvixGames::Vehicle {

namespace {
constexpr float FoldDuration = 1.f;
}

// A copy runs its own fold.
VehicleSideMirror::VehicleSideMirror(const VehicleSideMirror& other)
    : Behaviour(other), isOpened(other.isOpened), openedStateRotation(other.openedStateRotation),
      closedStateRotation(other.closedStateRotation) {}

void VehicleSideMirror::Awake() { SetState(isOpened); }

void VehicleSideMirror::SetState(bool open) {
    // The old tween must end first, or two would turn the same transform towards different poses.
    tween.Kill();
    isOpened = open;
    const Engine::Vector3& euler = open ? openedStateRotation : closedStateRotation;
    tween = Engine::Tweens::LocalRotate(GetTransform(), Engine::Quaternion::Euler(euler), FoldDuration);
}

void VehicleSideMirror::SetupOpenedStateRotation() { openedStateRotation = GetTransform()->LocalEulerAngles(); }

void VehicleSideMirror::SetupClosedStateRotation() { closedStateRotation = GetTransform()->LocalEulerAngles(); }

} // namespace NorvixGames::Vehicle
