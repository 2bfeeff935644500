/*
 * Maps the four lifecycle calls onto registering and unregistering, as chosen by the two settings.
 */
#include "NorvixGames/MinimapSystem/MinimapCameraTarget.h"

#include "NorvixGames/MinimapSystem/Minimap.h"

namespace NorvixGames::MinimapSystem {

void MinimapCameraTarget::Awake() {
    // Awake() runs once, so with Created a target given up on disable is not taken back on enable.
    if (registerMethod == RegisterMethod::Created) Register();
}

void MinimapCameraTarget::OnEnable() {
    if (registerMethod == RegisterMethod::Enabled) Register();
}

void MinimapCameraTarget::OnDisable() {
    if (unregisterMethod == UnregisterMethod::Disabled) Unregister();
}

void MinimapCameraTarget::OnDestroy() {
    if (unregisterMethod == UnregisterMethod::Destroyed) Unregister();
}

void MinimapCameraTarget::Register() { Minimap::SetTarget(GetTransform()); }

void MinimapCameraTarget::Unregister() {
    // If A registers, then B, disabling A leaves B in place and raises no event.
    if (Minimap::MinimapTarget() == GetTransform()) Minimap::SetTarget(nullptr);
}

} // namespace NorvixGames::MinimapSystem
