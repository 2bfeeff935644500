/*
 * Toggles the drift mode of the player's vehicle on a click and refreshes the two looks in every
 * update.
 */
#include "Project/Scripts/UI/Hud/UIDriftModeButton.h"

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "engine/ui/Button.h"

namespace Project {

void UIDriftModeButton::Awake() {
    if (auto* button = GetSceneObject()->GetComponent<Engine::Button>())
        button->OnClick.AddListener(this, &UIDriftModeButton::OnClick);
}

void UIDriftModeButton::OnClick() {
    if (auto* vehicle = GameManager::PlayerVehicle()) vehicle->SetDriftMode(!vehicle->DriftMode());
}

void UIDriftModeButton::Update() {
    // Polled instead of set in OnClick, so changes made elsewhere and a switch of vehicle show as
    // well. No vehicle counts as off.
    auto* vehicle = GameManager::PlayerVehicle();
    const bool on = vehicle && vehicle->DriftMode();
    if (activeState) activeState->SetActive(on);
    if (inactiveState) inactiveState->SetActive(!on);
}

} // namespace Project
