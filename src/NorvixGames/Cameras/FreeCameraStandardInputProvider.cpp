/*
 * Each read asks Silenced first, then takes the named axes from TouchInput; a silenced provider
 * answers zero, which the modules take as no input.
 */
#include "NorvixGames/Cameras/FreeCameraStandardInputProvider.h"

#include "NorvixGames/Cameras/FreeCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TouchInput.h"

namespace NorvixGames::Cameras {

using Engine::TouchInput;

void FreeCameraStandardInputProvider::Awake() { freeCamera = GetComponent<FreeCamera>(); }

bool FreeCameraStandardInputProvider::Silenced() {
    if (!disableIsNotLive) return false;
    // The rig may be added after the provider.
    if (!freeCamera) freeCamera = GetComponent<FreeCamera>();
    // A missing rig counts as not live, so it silences the input too.
    return !freeCamera || !freeCamera->IsLive();
}

Engine::Vector2 FreeCameraStandardInputProvider::RotateValue() {
    if (Silenced()) return {};
    // The modifier button gates turning only; zoom works without it.
    if (rotateModifier && !TouchInput::GetButton(rotateModifierInput)) return {};
    return {TouchInput::GetAxis(lookInputX), TouchInput::GetAxis(lookInputY)};
}

float FreeCameraStandardInputProvider::ZoomValue() { return Silenced() ? 0.f : TouchInput::GetAxis(zoomInput); }

} // namespace NorvixGames::Cameras
