/*
 * Keeps the in-game overlay matched to the player's state. While the screen is loaded, Update
 * polls the interaction buttons, the dashboard and the pause key. The choice between player,
 * vehicle and drone controls is made in UpdateInputs instead, which runs on load, on a vehicle
 * change and after the drone is toggled. The vehicle listener is added on load and removed on
 * unload or destroy.
 */
#include "Project/Scripts/UI/Screens/UIPlayMenuScreen.h"

#include "Project/Scripts/Interaction/IInteractionCommand.h"
#include "Project/Scripts/Interaction/Interactable.h"
#include "Project/Scripts/Managers/DayManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Player/DroneController.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/UI/Hud/UIPlayerVehicleDashboard.h"
#include "Project/Scripts/UI/Hud/UITimeChangeBox.h"
#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "Project/Scripts/UI/Screens/UIDailySpinMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIPauseMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIWeatherMenuScreen.h"
#include "Project/Scripts/Vehicles/Managers/VehicleCameraManager.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"

namespace Project {

namespace {

// Accepts null, so callers can pass unset scene references unchecked.
void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

bool DroneActive() {
    auto* drone = GameManager::Drone();
    return drone && drone->IsActive();
}

// Driving with a camera outside the vehicle.
bool ShowsDashboard() {
    auto* player = GameManager::Player();
    auto* vehicle = player ? player->VehicleDriveController.VehicleController() : nullptr;
    if (!vehicle) return false;
    // A vehicle without a camera manager counts as seen from outside, so its dashboard is shown.
    return !(vehicle->CameraManager && vehicle->CameraManager->IsInteriorCameraActive());
}

} // namespace

PlayerVehicleDriveManager* UIPlayMenuScreen::DriveManager() const {
    return playerVehicleDriveManagerOwner ? &playerVehicleDriveManagerOwner->VehicleDriveController : nullptr;
}

void UIPlayMenuScreen::Start() {
    auto bind = [this](const Engine::Ref<Engine::Button>& button, void (UIPlayMenuScreen::*handler)()) {
        if (button) button->OnClick.AddListener(this, handler);
    };
    bind(dailySpinButton, &UIPlayMenuScreen::DailySpinMenu);
    bind(pauseButton, &UIPlayMenuScreen::PauseGame);
    bind(timeBoxButton, &UIPlayMenuScreen::TimeChange);
    bind(droneModeButton, &UIPlayMenuScreen::DroneMode);
    bind(photoModeButton, &UIPlayMenuScreen::PhotoMode);
    if (timeChangeBox) timeChangeBox->GetSceneObject()->SetActive(false);
    SetCircleProgressBar(0.f, false);
}

// Hidden, the screen must neither pause the game from under another screen nor keep its buttons
// in step.
void UIPlayMenuScreen::Update() {
    if (!IsLoaded()) return;
    for (auto& input : interactionInputs) CheckInputVisibility(input);
    if (vehicleDashboard) SetActive(vehicleDashboard->GetSceneObject(), ShowsDashboard());
    if (ScreenNavigation::PauseKeyDown()) PauseGame();
}

void UIPlayMenuScreen::OnDestroy() {
    if (auto* player = GameManager::Player())
        player->VehicleDriveController.OnVehicleChanged.Remove(this, &UIPlayMenuScreen::UpdateInputs);
    UIScreen::OnDestroy();
}

void UIPlayMenuScreen::OnScreenLoad() {
    UIScreen::OnScreenLoad();
    // The weather screen needs the scene's game clock.
    if (timeBoxButton) SetActive(timeBoxButton->GetSceneObject(), Managers::DayManager::Instance() != nullptr);
    // Stored first, because DriveManager reads this handle on the next line.
    playerVehicleDriveManagerOwner = GameManager::Player();
    if (auto* manager = DriveManager()) manager->OnVehicleChanged.Add(this, &UIPlayMenuScreen::UpdateInputs);
    // The event tells only of later changes, so the controls are set once here for the state the
    // player is already in.
    UpdateInputs();
}

void UIPlayMenuScreen::OnScreenUnload() {
    UIScreen::OnScreenUnload();
    // Goes through the handle stored on load, so the listener is taken off the same manager it was
    // added to, even if the current player has changed since.
    if (auto* manager = DriveManager()) manager->OnVehicleChanged.Remove(this, &UIPlayMenuScreen::UpdateInputs);
}

void UIPlayMenuScreen::SetCircleProgressBar(float value, bool enable) {
    SetActive(circleTimer.Get(), enable);
    // The fill is set even while the circle is being hidden, so a call with 0 and false also
    // empties it.
    if (circleProgressBar) circleProgressBar->SetFillAmount(value);
}

void UIPlayMenuScreen::UpdateInputs() {
    const bool drone = DroneActive();
    auto* player = GameManager::Player();
    const bool driving = player && player->VehicleDriveController.Vehicle();
    // At most one control set is on, and the drone comes first: with the drone active and a
    // vehicle driven, both flags are true and only droneInputs shows.
    SetActive(playerInputs.Get(), !drone && !driving);
    SetActive(vehicleInputs.Get(), !drone && driving);
    SetActive(droneInputs.Get(), drone);
}

void UIPlayMenuScreen::CheckInputVisibility(InteractionInput& input) {
    auto* player = GameManager::Player();
    auto* target = player ? player->Interaction.Target() : nullptr;
    if (target && !DroneActive()) {
        for (auto* command : target->Commands()) {
            // The first command on this input decides for the button; a later one on the same
            // input is not looked at, even if the first cannot run.
            if (!command || command->CommandInputName() != input.name) continue;
            // The help follows its button: a help hidden while nothing was targeted comes back with it.
            const bool can = command->CanExecute(player);
            SetActive(input.buttonObject.Get(), can);
            SetActive(input.helpText.Get(), can);
            return;
        }
    }
    // Reached with no target, with the drone active, or when no command of the target uses this
    // input.
    SetActive(input.buttonObject.Get(), false);
    SetActive(input.helpText.Get(), false);
}

void UIPlayMenuScreen::PauseGame() { ScreenNavigation::Open<UIPauseMenuScreen>(); }
void UIPlayMenuScreen::DailySpinMenu() { ScreenNavigation::Open<UIDailySpinMenuScreen>(); }
void UIPlayMenuScreen::TimeChange() { ScreenNavigation::Open<UIWeatherMenuScreen>(); }

void UIPlayMenuScreen::DroneMode() {
    auto* game = GameManager::Instance();
    if (!game) return;
    game->SetDroneMode(!DroneActive());
    // UpdateInputs asks the drone for its state again, so the controls follow the mode really
    // reached and not the one requested.
    UpdateInputs();
}

void UIPlayMenuScreen::PhotoMode() {
    if (auto* game = GameManager::Instance()) game->SetPhotoMode(true, nullptr);
}

} // namespace Project
