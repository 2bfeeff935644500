/*
 * Hooks a click to clearing the driver of the vehicle that the player's drive controller currently
 * holds.
 */
#include "Project/Scripts/UI/Hud/UIVehicleForceGetOffButton.h"

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Project {

void UIVehicleForceGetOffButton::Awake() {
    if (auto* button = GetSceneObject()->GetComponent<Engine::Button>())
        button->OnClick.AddListener(this, &UIVehicleForceGetOffButton::OnClick);
}

void UIVehicleForceGetOffButton::OnClick() {
    auto* player = GameManager::Player();
    // Passing null is the request to get off; without a player or a vehicle the click is ignored.
    if (auto* vehicle = player ? player->VehicleDriveController.Vehicle() : nullptr) vehicle->SetDriver(nullptr);
}

} // namespace Project
